/*
 * Plays combos and finishers as previews, with the opponent as the dummy. The entry points bring
 * the animator's parameters to rest first, then start an animation or an attack, directly, after a
 * delay or once a weapon has loaded. ReviewOnDummy is the shared path for the dummy previews: it
 * stops what is running, changes the equipment if needed, then calls play. isReviewing and
 * isReviewInShop mark the kind of preview, and EndReviewOnDummy puts both fighters back where
 * CachePositionInit saved them.
 */
#include "game/combat/fighter/player_controller.h"

#include "engine/physics/rigid_body.h"
#include "game/combat/fighter/skin_data.h"
#include "game/combat/fighter/weapon_loader.h"
#include "game/combat/game_event.h"
#include "game/data/catalogues/weapon_skin_config.h"
#include "game/weapons/weapon_control.h"

namespace game {
namespace {

constexpr int kWholeCombo = 5;
constexpr std::int64_t kPreviewDamage = 9999;
constexpr float kRangedPreviewShift = 0.75f;
// Time for the forced stop to take hold before the next combo.
constexpr float kWeaponShopDelay = 0.2f;

}  // namespace

void PlayerController::SetUpReviewInShop(bool isMainPlayer, bool isActive) {
  isReviewInShop = isActive;
  // For the main player, or when switching off, only the flag changes; the rest strips and
  // re-dresses the dummy.
  if (isMainPlayer || !isActive) return;
  SkinData::Release(skinData);
  ChangeDummyMat();
  // On a super boss's level it has no hit points, and the normal face would be a dead one.
  ChangeExpression(ExpressionCharacter::Victory);
  weaponLoader->Disarm();
  playerDatabinding->SetEquipment(EquipmentType::Sword_And_Shield);
}

void PlayerController::CachePositionInit(bool isCached, bool isRange) {
  // A call with true has to come first, since the other mode moves the fighter to the saved place.
  // A ranged preview stands 0.75 units from it along kRight, on the side given by the sign of
  // direction.
  if (isCached) {
    cachePosition = GetNode().Position();
    return;
  }
  const float shift = isRange ? kRangedPreviewShift * static_cast<float>(ToInt(direction)) : 0;
  GetNode().SetPosition(cachePosition + kRight * shift);
}

void PlayerController::ForceResetAnimAttack(Callback<> callback) {
  // Stored before the trigger fires, so it is in place when the animator reacts. Passing nullptr
  // drops an earlier callback.
  GameEvent::OnForceResetAnimDone = std::move(callback);
  WeaponEffectHide();
  playerDatabinding->SetForceStopATK(true);
  // ResetAll clears the Dead and ContinuousAttack triggers but not ForceStopATK, so the stop fired
  // just above still reaches the animator.
  playerDatabinding->ResetAll(false);
  isAttacking = false;
}

void PlayerController::ReviewCombo(int indexAttack, bool isActive, Callback<> callback) {
  // The callback belongs to the stop alone; starting a combo does not use it.
  if (!isActive) return ForceResetAnimAttack(std::move(callback));
  WeaponEffectHide();
  playerDatabinding->ResetAll(false);
  isReviewing = enemy->isReviewing = true;
  StartComboAnimation(indexAttack, kWholeCombo);
}

void PlayerController::ReviewComboWeaponShop(int indexAttack, bool /*isActive*/) {
  CancelPendingActions();
  ForceResetAnimAttack(nullptr);
  isReviewing = true;
  After(kWeaponShopDelay, [this, indexAttack] { StartComboAnimation(indexAttack, kWholeCombo); });
}

void PlayerController::ReviewDoingCombo(EquipmentType equipmentType, int indexCombo,
                                        const EquipmentData* equipmentData) {
  isFinishHit = false;
  ReviewOnDummy(equipmentType, equipmentData,
                [this, indexCombo] { AttackHandle(kWholeCombo, kPreviewDamage, indexCombo, true); });
}

void PlayerController::ReviewDoingFatality(EquipmentType equipmentType, int indexCombo,
                                           const EquipmentData* equipmentData) {
  isFinishHit = true;
  // The finisher's reactions must not be taken for the end of an earlier combo.
  enemy->damagePerHit.clear();
  // Finishing moves count from 1, so indexCombo 0 plays finisher 1.
  ReviewOnDummy(equipmentType, equipmentData, [this, indexCombo] { StartFinishAnimation(indexCombo + 1); });
}

void PlayerController::ReviewOnDummy(EquipmentType equipmentType, const EquipmentData* equipmentData,
                                     std::function<void()> play) {
  isReviewing = false;
  isReviewInShop = enemy->isReviewInShop = true;
  // Has to come before the callbacks below are made, because they are tied to pendingActions.
  CancelPendingActions();
  ForceResetAnimAttack(nullptr);
  enemy->attackRangeInfoDatas.clear();
  // With the same class the current weapons stay, whatever equipmentData holds, and play waits
  // only for the loader.
  if (equipmentType == currentEquipment || !equipmentData) {
    return weaponLoader->WhenLoaded({&*pendingActions, std::move(play)});
  }

  // Keeps the pointer, not a copy, so the equipment data must outlive the load. The effects are
  // set before play, so the combo starts with the new ones.
  const auto playWithNewWeapon = [this, equipmentData, play = std::move(play)] {
    if (mainWeapon) mainWeapon->Restart();
    for (WeaponControl* weapon : HandWeapons()) weapon->UpdateFX(equipmentData->comboFX);
    play();
  };
  ChangeEquipment(equipmentType, LayerNamed("Player"), *equipmentData, {&*pendingActions, playWithNewWeapon}, false);
}

void PlayerController::EndReviewOnDummy() {
  for (PlayerController* fighter : BothFighters()) fighter->CachePositionInit(false, false);
  GameEvent::OnFinishReviewComboDone();
}

void PlayerController::ResetReview() {
  isReviewing = false;
  // The opponent may not be set yet or any more, unlike in the methods that play on the dummy.
  if (enemy) enemy->isReviewing = false;
}

void PlayerController::ResetReviewCombo() {
  ResetReview();
  CancelPendingActions();
  ForceResetAnimAttack(nullptr);
}

void PlayerController::ResetReviewFinishCombo() {
  playerDatabinding->ResetAll(true);
  EndReviewOnDummy();
}

void PlayerController::ResetActionGetUp() {
  for (PlayerController* fighter : BothFighters()) fighter->rigid->SetVelocity(kZero);
  HideHitPoints();
  enemy->characterController->SetEnabled(true);
  enemy->collide->isTrigger = false;
}

}  // namespace game
