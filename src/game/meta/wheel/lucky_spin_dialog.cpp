/*
 * Runs a wheel of two spins whose first slot is kept for the top prize. An opening builds the
 * slots and odds, then picks a weapon or puts cash in its place. UpdateOdds adjusts the odds for
 * the following draw, and OnSpinDone uses up a spin before it presents a weapon or leaves the
 * prize to the base class. `totalSpin` picks the buttons and, at zero, closes the wheel.
 */
#include "game/meta/wheel/lucky_spin_dialog.h"

#include "engine/content/unset_reference.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "game/combat/game_event.h"
#include "game/data/catalogues/game_level_config.h"
#include "game/data/catalogues/weapon_skin_config.h"
#include "game/data/rewards/unclaimed_prizes.h"
#include "game/data/save/player_save_data.h"
#include "game/data/save/user_currency.h"
#include "game/meta/prizes.h"
#include "game/meta/unlock/unlock_weapon_info.h"
#include "game/meta/wheel/ui_slot_spin_item.h"
#include "game/screens/currency/currency_anim.h"
#include "game/screens/framework/dialog_manager.h"
#include "game/screens/framework/view_manager.h"
#include "game/services/ads/ads_admob_native.h"
#include "game/services/ads/rewarded_offer.h"
#include "game/services/analytics/tracking_manager.h"

namespace game {
namespace {

constexpr int kSpinsPerOpening = 2;

}  // namespace

REGISTER_COMPONENT(LuckySpinDialog, ACTION(Spin), ACTION(BtnAdsHandle), ACTION(CloseBtnHandle));

void LuckySpinDialog::AfterRead(const Reader& in) const {
  WheelDialog::AfterRead(in);
  UnsetReference::Refuse(*this, in, {"btnAds", "AdsAdmobNative"});
}

void LuckySpinDialog::FirstRun() {
  // When the wheel comes back from presenting a weapon, the same opening goes on: the slots, odds
  // and remaining spins are kept and the showing is not counted again. The weapon is picked anew
  // either way.
  if (!isContinueSpin) {
    ++PlayerSaveData::Ins()->luckySpinShowTimes;
    timesSpin = 1;
    SetUp(GetCurrentLuckyRatioRate());
  }
  OfferWeapon();
  RefeshTotalSpin();
}

const LuckySpinTimes& LuckySpinDialog::CurrentTable() {
  return TableOfPlay(GameLevelConfig::Instance()->luckySpinConfig, PlayerSaveData::Ins()->luckySpinShowTimes);
}

const std::vector<SlotSpinItem>& LuckySpinDialog::GetCurrentLuckyRatioRate() const {
  const LuckySpinTimes& table = CurrentTable();
  return table.isUseOpenRatio || timesSpin == 1 ? table.luckySpinRateTimes1 : table.luckySpinRateTimes2;
}

const SlotSpinItem& LuckySpinDialog::CashRow() const {
  // Relies on a CASH row in the current list.
  return *std::ranges::find(GetCurrentLuckyRatioRate(), RewardedType::CASH, &SlotSpinItem::typeItem);
}

void LuckySpinDialog::SetUp(const std::vector<SlotSpinItem>& rows) {
  TopSlot().SetIsTopReward(true);
  SetUpRows(rows);
  // The position of the marked row serves as the position of its slot. With the mark on row 3,
  // slots 3 and 0 trade contents and are both set up again; with it on row 0 nothing moves.
  UISlotSpinItem& holder = *uiSlotSpinItems[std::ranges::find(rows, true, &SlotSpinItem::isTopReward) - rows.begin()];
  if (&holder != &TopSlot()) {
    std::swap(holder.currentSlot, TopSlot().currentSlot);
    holder.ReSetUp();
    TopSlot().ReSetUp();
  }
  totalSpin = kSpinsPerOpening;
}

void LuckySpinDialog::OfferWeapon() {
  equipmentRewardData = PlayerSaveData::Ins()->RandomEquipmentUnlocked();
  slotSpecialReward->SetActive(equipmentRewardData != nullptr);
  if (equipmentRewardData) return TopSlot().LoadSpriteTopReward(equipmentRewardData->icon);

  PlayerSaveData::Ins()->luckySpinTimesGetWeapon = 0;
  // Without this a WEAPON could still be drawn, and PresentWeapon would dereference a null
  // `equipmentRewardData`.
  ReplaceWeaponOddsByCash();
  TopSlot().ConvertRateItem(CashRow());
  TopSlot().ForceSetUpNormalSlot();
}

void LuckySpinDialog::ReplaceWeaponOddsByCash() {
  const auto weapon = std::ranges::find(ratios, RewardedType::WEAPON, &RateItem::typeItem);
  if (weapon != ratios.end()) *weapon = RateItem(CashRow());
}

void LuckySpinDialog::RefeshTotalSpin() {
  // With 2 spins left the free button shows, with 1 the ad and close buttons, with 0 none of them.
  ShowButtons({.freeSpin = totalSpin == kSpinsPerOpening, .adSpin = totalSpin == 1, .close = totalSpin == 1});
  if (totalSpin <= 0) CloseBtnHandle();
}

void LuckySpinDialog::BtnAdsHandle() {
  OfferForAd({this, [this] { Spin(/*isAds=*/true); }}, "Spin");
}

void LuckySpinDialog::UpdateOdds(RateItem& drawn) {
  if (CurrentTable().isUseOpenRatio) {
    for (RateItem& row : ratios) row.ratio += row.openRatio;
    // Set after the loop, which would otherwise add the row's `openRatio` on top of it.
    if (drawn.typeItem == RewardedType::WEAPON) drawn.ratio = kNeverDrawn;
    return;
  }
  // Comes first, because GetCurrentLuckyRatioRate reads it to choose the second list.
  timesSpin = 2;
  SetRatios(GetCurrentLuckyRatioRate());
  // The new odds bring the weapon's row back, so it has to be replaced again.
  if (!equipmentRewardData) ReplaceWeaponOddsByCash();
}

void LuckySpinDialog::OnSpinDone(UISlotSpinItem& slot) {
  --totalSpin;
  if (slot.currentSlot.typeItem == RewardedType::WEAPON) return PresentWeapon();
  ++PlayerSaveData::Ins()->luckySpinTimesGetWeapon;
  WheelDialog::OnSpinDone(slot);
}

void LuckySpinDialog::PresentWeapon() {
  ClearUnclaimed(PrizeSource::Wheel);
  GrantWeapon(*equipmentRewardData);
  // Set for the reopening that "UnlockWeapon" does by this dialog's name; otherwise FirstRun would
  // restore both spins.
  isContinueSpin = true;
  DialogManager::Ins()->ShowWithParams("UnlockWeapon", {UnlockWeaponInfo{.nameDialogReopen = name}});
  Hide();
  TrackingManager::Ins()->SendTracking({"Spin", "Shield"});
}

void LuckySpinDialog::CloseBtnHandle() {
  if (!IsWaitingForInput()) return;
  isContinueSpin = false;
  // Adding zero leaves the balance alone; the call is made for its save and notification.
  UserCurrency::Ins()->Cash()->AddValue(0, /*saveAndNotify=*/true);
  GameEvent::OnResetSessionGacha();
  Hide();
  ViewManager::Ins()->Show("InGame");
  GameEvent::OnEndSpin();
  HideNativeAd();
}

}  // namespace game
