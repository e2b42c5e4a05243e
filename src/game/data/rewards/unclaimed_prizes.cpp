/*
 * Keeps a won prize as a short text note in the preferences until it is claimed, and pays leftover
 * notes at the next start. A note holds level, type and amount. PayUnclaimedPrizes clears each
 * note, then PayNote checks it and passes it to PayWheelWeapon or PayPrize.
 */
#include "game/data/rewards/unclaimed_prizes.h"

#include "engine/core/text.h"
#include "engine/storage/preferences.h"
#include "game/data/catalogues/weapon_skin_config.h"
#include "game/data/save/player_save_data.h"
#include "game/data/save/user_currency.h"
#include "game/data/save/user_inventory.h"

namespace game {
namespace {

// Level gives "UnclaimedLevelPrize". Renaming a PrizeSource member would orphan the notes stored
// under its old name.
std::string KeyOf(PrizeSource source) { return fmt::format("Unclaimed{}Prize", EnumName(source)); }

// The variant that the wheel had on offer, with the power level that comes with every weapon.
void PayWheelWeapon(PlayerSaveData& save) {
  const EquipmentData* variant = save.RandomEquipmentUnlocked();
  if (!variant) return;
  UserInventory::Ins()->AddAssets(variant->id);
  save.EquipWeapon(*variant);
  ++save.currentMaxPowerLevel;
  save.Save();
}

// A note from another level than the saved one is of a win that a kill has undone.
void PayNote(std::string_view note) {
  PlayerSaveData& save = *PlayerSaveData::Ins();
  // At saved level 12, "12 CASH 500" pays 500 cash, and "11 CASH 500" pays nothing.
  const std::optional<int> level = ParseInt(TakeUntil(note, ' '));
  const std::optional<RewardedType> type = ParseEnum<RewardedType>(TakeUntil(note, ' '));
  const int amount = ParseInt(note).value_or(0);
  // An unreadable level is an empty optional, which differs from any number and so is rejected
  // too.
  if (level != save.currentLevel || !type || amount <= 0) return;
  // A weapon's amount only has to be positive; it is not used further.
  type == RewardedType::WEAPON ? PayWheelWeapon(save) : PayPrize(*type, amount);
}

}  // namespace

void NoteUnclaimed(PrizeSource source, RewardedType type, std::int64_t amount) {
  const int level = PlayerSaveData::Ins()->currentLevel;
  // Replaces an earlier note from the same source.
  Preferences::SetString(KeyOf(source), fmt::format("{} {} {}", level, EnumName(type), amount));
}

void ClearUnclaimed(PrizeSource source) { Preferences::SetString(KeyOf(source), ""); }

void PayPrize(RewardedType type, std::int64_t amount) {
  PlayerSaveData& save = *PlayerSaveData::Ins();
  save.AddBoostItem(type, static_cast<int>(amount));
  save.Save();
  if (type != RewardedType::CASH) return;
  UserCurrency::Ins()->Cash()->AddValue(static_cast<double>(amount), /*saveAndNotify=*/true);
}

void PayUnclaimedPrizes() {
  for (const PrizeSource source : EnumValues<PrizeSource>()) {
    const std::string note = Preferences::GetString(KeyOf(source));
    if (note.empty()) continue;
    // A kill between these two calls loses the prize, where the opposite order could pay it twice.
    ClearUnclaimed(source);
    PayNote(note);
  }
}

}  // namespace game
