/*
 * Raises and saves the power level on opening, then runs the showcase for it. The button first
 * ends the fighter's combo, and the callback of that step leads back to whoever opened the dialog.
 */
#include "game/meta/unlock/unlock_weapon_dialog.h"

#include "engine/content/unset_reference.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "game/combat/game_event.h"
#include "game/combat/match/game_controller.h"
#include "game/data/save/player_save_data.h"
#include "game/screens/framework/dialog_manager.h"
#include "game/screens/framework/view_manager.h"

namespace game {

REGISTER_COMPONENT(UnlockWeaponDialog);

void UnlockWeaponDialog::AfterRead(const Reader& in) const {
  ShowcaseDialog::AfterRead(in);
  UnsetReference::Refuse(*this, in);
}

void UnlockWeaponDialog::OnWillShow(const ScreenParams& params) {
  const auto* record = ParamAt<UnlockWeaponInfo>(params);
  if (!record) Fatal("UnlockWeapon needs an UnlockWeaponInfo");
  // Copied, because ReturnToOpener reads the record long after this call has returned.
  info = *record;

  ViewManager::Ins()->Show("Empty");
  ViewManager::Ins()->HideView("InGame");
  GameEvent::OnWeaponUnlockedCamera(true);

  const StatGrowth::Stats before = StatGrowth::Stats::OfPlayer();
  // Both columns start from the old stats, since the level rises only below; the count then moves
  // the next one.
  growth->Show(before, before);
  powerObj->SetActive(true);
  hpObj->SetActive(false);

  ++PlayerSaveData::Ins()->currentMaxPowerLevel;
  PlayerSaveData::Ins()->Save();
  GameController::Instance()->hasJustClaimedWeapon = true;
  BeginShowcase(before);
}

void UnlockWeaponDialog::UpgradeFighter() { GameEvent::OnUpgradePower(PlayerSaveData::Ins()->currentMaxPowerLevel); }

// The dialog stays until the fighter is idle again.
void UnlockWeaponDialog::EndShowcase() {
  GameEvent::OnReviewCombo(kShowcaseCombo, /*isActive=*/false, {this, &UnlockWeaponDialog::ReturnToOpener});
}

void UnlockWeaponDialog::ReturnToOpener() {
  GameEvent::OnForceResetAnimDone = nullptr;
  // The order matters: a dialog name wins over `backToResult`, and `cb` is called only when
  // neither is set. The lucky wheel passes its own name and so is shown again.
  if (!info.nameDialogReopen.empty()) {
    DialogManager::Ins()->Show(info.nameDialogReopen);
  } else if (info.backToResult) {
    GameEvent::OnWinCamera(true);
    ViewManager::Ins()->Show("InGame");
  } else {
    info.cb();
  }
  Hide();
}

}  // namespace game
