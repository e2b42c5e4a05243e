/*
 * Runs a wheel whose free spin returns after a wait, while an ad buys a spin in between. The saved
 * `isFreeSpin` decides which of the two buttons shows: a free spin clears it, and FreeSpinClock
 * sets it when the time is up. The routine here starts that clock and rewrites the remaining time
 * each real second.
 */
#include "game/meta/wheel/mini_lucky_spin_dialog.h"

#include "engine/content/unset_reference.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/combat/game_event.h"
#include "game/data/catalogues/game_level_config.h"
#include "game/data/save/player_save_data.h"
#include "game/data/save/user_currency.h"
#include "game/meta/wheel/free_spin_clock.h"
#include "game/screens/currency/currency_anim.h"
#include "game/services/ads/ads_admob_native.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/analytics/tracking_manager.h"

namespace game {

REGISTER_COMPONENT(MiniLuckySpinDialog, ACTION(Spin), ACTION(BtnAdsHandle), ACTION(BtnCloseHandle));

void MiniLuckySpinDialog::AfterRead(const Reader& in) const {
  WheelDialog::AfterRead(in);
  UnsetReference::Refuse(*this, in, {"AdsAdmobNative"});
}

void MiniLuckySpinDialog::OnWillShow(const ScreenParams& params) {
  txtTimer->GetNode().SetActive(false);
  WheelDialog::OnWillShow(params);
}

void MiniLuckySpinDialog::FirstRun() {
  SetUpRows(GameLevelConfig::Instance()->miniLuckySpinConfig.miniLuckySpin);
  RestartCountDown();
  RefeshTotalSpin();
}

void MiniLuckySpinDialog::RefeshTotalSpin() {
  const bool isFreeSpin = PlayerSaveData::Ins()->isFreeSpin;
  txtTimer->GetNode().SetActive(!isFreeSpin);
  ShowButtons({.freeSpin = isFreeSpin, .adSpin = !isFreeSpin, .close = true});
}

void MiniLuckySpinDialog::Spin() {
  PlayerSaveData& save = *PlayerSaveData::Ins();
  // Both checks come before the flag is cleared, so a press while the wheel is busy does not use
  // up the free spin.
  if (!save.isFreeSpin || !IsWaitingForInput()) return;
  save.isFreeSpin = false;
  // Must precede RestartCountDown, since the clock counts from this saved time and would otherwise
  // measure from the spin before.
  save.timeMiniLuckySpinCD = DateTime::UtcNow();
  StartSpin();
  RestartCountDown();
}

void MiniLuckySpinDialog::BtnAdsHandle() {
  btnAds->interactable = false;
  const auto settle = [this](bool isRewarded, AdError /*error*/) {
    btnAds->interactable = true;
    // Leaves the free spin's flag and time stamp alone, so the count-down is not set back by an ad
    // spin.
    if (isRewarded && StartSpin()) TrackingManager::Ins()->SendTracking({"Ads", "Spin"});
  };
  AdsManager::Ins()->ShowRewardedAds({this, settle});
}

void MiniLuckySpinDialog::BtnCloseHandle() {
  if (!IsWaitingForInput()) return;
  UserCurrency::Ins()->SaveAndNotify();
  // Ends the text updates only; FreeSpinClock is not stopped by this.
  timeRoutine.Stop();
  GameEvent::OnCheckProgressMiniLuckySpin();
  Hide();
  HideNativeAd();
}

void MiniLuckySpinDialog::RestartCountDown() {
  // Two routines would otherwise write the same label.
  timeRoutine.Stop();
  timeRoutine = StartRoutine(GetTime());
}

Routine MiniLuckySpinDialog::GetTime() {
  FreeSpinClock::Start({this, &MiniLuckySpinDialog::LuckySpinFinishCountDown});
  while (true) {
    txtTimer->SetText("Available in: " + FreeSpinClock::TimeLeft());
    co_await RealSeconds(1);
  }
}

void MiniLuckySpinDialog::LuckySpinFinishCountDown() {
  txtTimer->GetNode().SetActive(false);
  // If the wait ends while the wheel is busy, the buttons are left as they are.
  if (IsWaitingForInput()) RefeshTotalSpin();
}

}  // namespace game
