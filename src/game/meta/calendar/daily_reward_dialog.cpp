/*
 * Fills the calendar from the reward table and pays out its claims. A slot calls `ClaimDay`, which
 * marks the day's slots, grants the reward, saves, and then picks the way out: stay open, present
 * a weapon, or set the level up again. Claims that leave the calendar open set `hasReclaim`, so
 * that the level is set up once for all of them later.
 */
#include "game/meta/calendar/daily_reward_dialog.h"

#include "engine/scene/registry.h"
#include "game/combat/game_event.h"
#include "game/data/catalogues/game_level_config.h"
#include "game/data/catalogues/shop_config.h"
#include "game/data/catalogues/weapon_skin_config.h"
#include "game/data/save/player_save_data.h"
#include "game/data/save/user_currency.h"
#include "game/data/save/user_inventory.h"
#include "game/meta/calendar/daily_reward_slot.h"
#include "game/meta/prizes.h"
#include "game/meta/unlock/unlock_weapon_info.h"
#include "game/screens/framework/dialog_manager.h"

namespace game {
namespace {

using enum RewardedType;

const std::vector<SlotDailyRewardItem>& Rewards() { return GameLevelConfig::Instance()->dailyRewardItems; }

const EquipmentData& WeaponOf(const SlotDailyRewardItem& reward) {
  return *WeaponSkinConfig::Instance()->GetEquipmentData(reward.equipmentType, reward.itemIndex);
}

// The skin is put on as well as owned: it replaces the current one before its id goes into the
// inventory.
void GrantSkin(SkinName skinName) {
  PlayerSaveData& save = *PlayerSaveData::Ins();
  save.currentSkinCharacter = ToInt(skinName);
  ++save.currentUnlockedSkinCharacter;
  UserInventory::Ins()->AddAssets(GameLevelConfig::Instance()->FindSkin(skinName)->id);
}

void GrantCombo(const SlotDailyRewardItem& reward) {
  const ComboItem& combos = *ShopConfig::Instance()->GetComboItem(reward.equipmentType);
  UserInventory::Ins()->AddAssets(combos.comboDataItems.at(reward.itemIndex).id);
}

void Grant(const SlotDailyRewardItem& reward) {
  switch (reward.typeItem) {
    case CASH:
      return UserCurrency::Ins()->Cash()->AddValue(reward.amount, /*saveAndNotify=*/true);
    case WEAPON:
      return GrantWeapon(WeaponOf(reward));
    case SKIN:
      return GrantSkin(reward.skinName);
    case COMBO:
      return GrantCombo(reward);
    default:
      return PlayerSaveData::Ins()->AddBoostItem(reward.typeItem, reward.amount);
  }
}

// The fighter takes both up when the level is set up again.
void GrantLastDay() {
  // Counted from 0, the skin is row 6 and the weapon row 7, so the table needs eight rows for
  // seven days.
  GrantSkin(Rewards()[DailyRewardDialog::kLastDay - 1].skinName);
  const EquipmentData& weapon = WeaponOf(Rewards()[DailyRewardDialog::kLastDay]);
  PlayerSaveData::Ins()->EquipWeapon(weapon);
  UserInventory::Ins()->AddAssets(weapon.id);
}

void SaveClaim(int day) {
  Log::Info("Claim Daily Reward");
  PlayerSaveData& save = *PlayerSaveData::Ins();
  // The wait is a full 24 hours from the claim, not until midnight. `ClaimDay` itself goes by
  // `claimedDays` alone.
  save.canClaimRewardDay = DateTime::UtcNow() + TimeSpan::FromDays(1);
  save.claimedDays.push_back(day);
  UserInventory::Ins()->Save();
  save.Save();
}

}  // namespace

REGISTER_COMPONENT(DailyRewardDialog, ACTION(CloseBtnHandle));

int DailyRewardDialog::Today() {
  const auto days = static_cast<float>((DateTime::UtcNow() - PlayerSaveData::Ins()->firstOpenDay).TotalDays());
  // Ten hours in, 0.42 days round to 0, which is day 1. At 36 hours, 1.5 goes to the even 2, which
  // is day 3.
  return static_cast<int>(std::nearbyint(days)) + 1;
}

bool DailyRewardDialog::IsClaimed(int day) { return std::ranges::count(PlayerSaveData::Ins()->claimedDays, day) > 0; }

void DailyRewardDialog::OnWillShow(const ScreenParams& /*params*/) {
  for (int i = 0; i < std::ssize(Rewards()); ++i) {
    // Rows 6 and 7 both get day 7, as min(7, 7) and min(8, 7). There must be a slot for each row,
    // or `at` throws.
    dailyRewardSlots.at(i)->Setup(Rewards()[i], std::min(i + 1, kLastDay));
  }
}

void DailyRewardDialog::ClaimDay(int day, const SlotDailyRewardItem& reward, bool hideAfterClaim) {
  if (IsClaimed(day)) return;
  for (DailyRewardSlot* slot : dailyRewardSlots) {
    // No early exit, as the last day has two slots to mark.
    if (slot->Day() == day) slot->ShowClaimed();
  }
  const bool isLastDay = day == kLastDay;
  isLastDay ? GrantLastDay() : Grant(reward);
  SaveClaim(day);

  if (hideAfterClaim) Hide();
  if (isLastDay) {
    SetUpLevelAgain();
  } else if (!hideAfterClaim) {
    hasReclaim = true;
  } else if (reward.typeItem == WEAPON) {
    // The level waits for the unlock dialog's callback, which also settles an open `hasReclaim`.
    PresentWeapon(reward);
  } else if (reward.typeItem == SKIN || hasReclaim) {
    SetUpLevelAgain();
  }
}

void DailyRewardDialog::CloseBtnHandle() {
  Hide();
  // Rewards claimed while the calendar stayed open reach the level here if no later claim has set
  // it up.
  if (hasReclaim) SetUpLevelAgain();
}

void DailyRewardDialog::PresentWeapon(const SlotDailyRewardItem& reward) {
  const UnlockWeaponInfo info{.equipmentType = reward.equipmentType,
                              .equipmentID = WeaponOf(reward).id,
                              .cb = {this, &DailyRewardDialog::SetUpLevelAgain}};
  DialogManager::Ins()->ShowWithParams("UnlockWeapon", {info});
}

void DailyRewardDialog::SetUpLevelAgain() {
  hasReclaim = false;
  GameEvent::OnNextLevel(/*isReset=*/false);
}

}  // namespace game
