#include "game/data/rewards/unclaimed_prizes.h"

#include "game/data/catalogues/weapon_skin_config.h"
#include "game/data/save/player_save_data.h"
#include "game/data/save/user_currency.h"
#include "game/data/save/user_inventory.h"

namespace game {
namespace {

// The variant that the wheel had on offer, with the power level that comes with every weapon.
void PayWheelWeapon(PlayerSaveData& save) {
  const EquipmentData* variant = save.RandomEquipmentUnlocked();
  if (!variant) return;
  UserInventory::Ins()->AddAssets(variant->id);
  save.EquipWeapon(*variant);
  ++save.currentMaxPowerLevel;
  save.Save();
}

}  // namespace

void PayPrize(RewardedType type, std::int64_t amount) {
  PlayerSaveData& save = *PlayerSaveData::Ins();
  save.AddBoostItem(type, static_cast<int>(amount));
  save.Save();
  if (type != RewardedType::CASH) return;
  UserCurrency::Ins()->Cash()->AddValue(static_cast<double>(amount), /*saveAndNotify=*/true);
}

void PayUnclaimedPrizes() {
  PlayerSaveData& save = *PlayerSaveData::Ins();
  if (const std::int64_t cash = std::exchange(save.unclaimedLevelReward, 0); cash > 0) {
    PayPrize(RewardedType::CASH, cash);
  }
  if (const int amount = std::exchange(save.unclaimedSpinAmount, 0); amount > 0) {
    save.unclaimedSpinType == RewardedType::WEAPON ? PayWheelWeapon(save) : PayPrize(save.unclaimedSpinType, amount);
  }
}

}  // namespace game
