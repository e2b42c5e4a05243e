/*
 * Lends the two stick figures to the shop, where they act out combos and show weapons, and returns
 * them to the match. `SetShopViewEnable` swaps the super boss for the ordinary opponent, pairs the
 * fighters and raises `isReviewingMode`, which keeps turns from changing meanwhile. The review
 * methods then reset the figures and pass the chosen combo to the player's fighter. Leaving drops
 * the shop's cameras and sets the level up again through `FirstRun`.
 */
#include "engine/physics/rigid_body.h"
#include "game/combat/fighter/super_boss_controller.h"
#include "game/combat/game_event.h"
#include "game/combat/match/game_controller.h"
#include "game/combat/power_bar/power_bar_control.h"
#include "game/screens/framework/view_manager.h"
#include "game/weapons/cameras/camera_controller.h"

namespace game {

void GameController::OpenShopView() {
  ViewManager::Ins()->ShowWithParams("Shop", {ToInt(mainPlayer->currentEquipment)});
  GameEvent::OnChangeCameraToComboShop(true);
}

void GameController::LeaveShopView() {
  LeaveShopStage();
  FirstRun(false);
}

void GameController::LeaveShopStage() {
  GameEvent::OnChangeCameraToWeaponShop(false);
  GameEvent::OnChangeCameraToComboShop(false);
}

// On the shop's stage the ordinary opponent is the target, whatever the level.
void GameController::PairFighters(bool isOnStage) {
  // Leaving the stage aims the player at the level's real opponent again, which on a super boss
  // level isn't `enemy`.
  mainPlayer->enemy = isOnStage ? enemy.Get() : Opponent();
  if (isOnStage) enemy->enemy = mainPlayer;
  for (PlayerController* fighter : StickFigures()) fighter->isReviewInShop = isOnStage;
  if (isOnStage) powerBar->GetNode().SetActive(false);
}

void GameController::SetShopViewEnable(bool isEnable) {
  // The boss is null on ordinary levels and while it loads.
  if (superBossController) superBossController->GetNode().SetActive(!isEnable);
  // On an ordinary level the enemy stays visible throughout. On a super boss level it shows in the
  // shop and is hidden again on the way out.
  const bool showsEnemy = isEnable || !isLevelSuperBoss;
  enemy->GetNode().SetActive(showsEnemy);
  enemy->ActiveShadow(showsEnemy);
  if (isEnable) {
    // A turn whose camera is still on its way would start the opponent's attack on the stage.
    turnCoroutine.Stop();
    // The player keeps further from a super boss than its blows reach on a stick figure.
    if (isLevelSuperBoss) enemy->GetNode().SetPosition(mainPlayer->offsetObject->Position());
    for (PlayerController* fighter : StickFigures()) {
      fighter->CachePositionInit(/*isCached=*/true, /*isRange=*/false);
      fighter->ResetReviewCombo();
      fighter->rigid->SetKinematic(false);
    }
    enemy->playerDatabinding->SetHealth(1);
  }
  PairFighters(isEnable);

  mainPlayer->SetUpReviewInShop(/*isMainPlayer=*/true, isEnable);
  enemy->SetUpReviewInShop(/*isMainPlayer=*/false, isEnable);
  isReviewingMode = isEnable;
  cameraController->SetCameraShopEnable(isEnable);
}

void GameController::SetCameraWeaponShopEneable(bool isEnable) {
  for (PlayerController* fighter : StickFigures()) {
    fighter->ResetReviewCombo();
    fighter->CachePositionInit(/*isCached=*/false, /*isRange=*/false);
  }
  PairFighters(isEnable);
  cameraController->SetCameraPreviewWeaponSkin(isEnable);
}

void GameController::ChangeTabShopView(TAB_SHOP tab) {
  // Other tabs leave both flags as the last of these two set them.
  if (tab != TAB_SHOP::COMBO_SHOP && tab != TAB_SHOP::WEAPON_SHOP) return;
  for (PlayerController* fighter : StickFigures()) {
    fighter->isReviewInShop = tab == TAB_SHOP::COMBO_SHOP;
    fighter->SetReviewing(tab == TAB_SHOP::WEAPON_SHOP);
  }
}

void GameController::ReviewComboWithRoot(EquipmentType equiment, int indexCombo, const EquipmentData* equipmentData,
                                         bool isFinishHit, bool isRangeAttack) {
  for (PlayerController* fighter : StickFigures()) {
    // Both figures start from a clean count and position, or the combo would build on what the
    // previous one left.
    fighter->totalEnd = 0;
    fighter->CachePositionInit(/*isCached=*/false, isRangeAttack);
  }
  // A finishing move is shown against an empty health bar, an ordinary combo against a full one.
  enemy->playerDatabinding->SetHealth(isFinishHit ? 0 : 1);
  if (isFinishHit) {
    mainPlayer->ReviewDoingFatality(equiment, indexCombo, equipmentData);
  } else {
    mainPlayer->ReviewDoingCombo(equiment, indexCombo, equipmentData);
  }
}

void GameController::ReviewComboWeaponShop(int indexCombo, bool isActive) {
  mainPlayer->ReviewComboWeaponShop(indexCombo, isActive);
}

void GameController::ReviewCombo(int indexCombo, bool isActive, Callback<> callback) {
  // The callback is handed over only when a review stops; one passed with a start is never called.
  mainPlayer->ReviewCombo(indexCombo, isActive, isActive ? nullptr : std::move(callback));
  if (!isActive) GameEvent::OnWeaponUnlockedCamera(false);
}

void GameController::EndSessionGacha() { mainPlayer->ResetReview(); }

}  // namespace game
