/*
 * Carries a super boss through a duel by turning the match's orders into animator parameters,
 * walks and game events. SetUp or ResetLevel brings it to its ready state before it fights.
 * AttackHandle opens a combo and ReleaseCombo closes it, while hits taken pass through HitHandle
 * or, during a finishing move, FinishHitHandle. The final blow raises isIgnoreHIt on both
 * fighters, and ResetLevel lowers it again.
 */
#include "game/combat/fighter/super_boss_controller.h"

#include "engine/graphics/renderers/skinned_mesh_renderer.h"
#include "engine/physics/rigid_body.h"
#include "game/combat/fighter/player_health.h"
#include "game/combat/fighter/super_boss_databinding.h"
#include "game/combat/game_event.h"
#include "game/data/catalogues/weapon_skin_config.h"
#include "game/weapons/effects/hit_fx_manager.h"

namespace game {
namespace {

// An offset of 2 or -2 gives a range of just under 2.2.
constexpr float kOffsetRangeFactor = 1.1f;
constexpr float kDissolveSeconds = 1;

}  // namespace

void SuperBossController::OnCreate() { CreateStandOffPoints("HalfDesPoint", 2.5f); }

void SuperBossController::SetUp(const WeaponData& weaponData, int indexWeaponLoad, PlayerController& opponent,
                                SkinData* /*skin*/, std::int64_t hp, std::int64_t atkDamage, int layer,
                                bool /*isResetSetUp*/, bool /*isHumanBoss*/) {
  enemy = &opponent;
  StandReady();
  // MoveToTargetWithTween turns this off when its walk ends.
  rigid->SetKinematic(true);
  playerHealth->SetUp(hp);
  maxDamage = atkDamage;
  currentEquipment = weaponData.equipmentType;
  bodyMesh->material.dissolveValue = 0;
  LoadWeapon(weaponData, indexWeaponLoad, layer, nullptr);
}

void SuperBossController::ResetLevel() {
  StandReady();
  isIgnoreHIt = enemy->isIgnoreHIt = false;
  playerHealth->FullRestore();
}

void SuperBossController::StandReady() {
  CancelPendingActions();
  rigid->Stop();
  isHitting = isOpenStopRM = isFinishHit = false;
  totalEnd = 0;
}

void SuperBossController::ActiveFirstMove() { Capture(); }

void SuperBossController::AttackHandle(int /*totalStates*/, std::int64_t totalDame, int /*forceComboIndex*/,
                                       bool /*isPreview*/) {
  // An order that comes during a combo is dropped, so the running combo keeps its damage.
  if (isAttacking) return;
  BeginCombo(kComboHits, totalDame);
  bossDatabinding->SetPlayCombo(1);
  bossDatabinding->SetComboMax(kComboHits);
}

void SuperBossController::ReleaseCombo() {
  EndCombo();
  bossDatabinding->SetPlayCombo(0);
  bossDatabinding->SetComboMax(0);
  bossDatabinding->SetCancelForceback(false);
  HideHitPoints();
  WalkUpToBlocker();
  GameEvent::OffCountHit();
}

void SuperBossController::FinishHit(bool /*isLevelSuperBoss*/) {
  // Passing false keeps this walk from counting as a first move, and the finish trigger waits
  // until the walk is over.
  MoveToTargetWithTween(false, {this, [this] { bossDatabinding->SetFinish(true); }});
}

void SuperBossController::MoveToTargetWithTween(bool isFirstMove, Callback<> callback) {
  // The turn passes on only if the opponent is still alive. A first move raises OnFirstMoveDone if
  // the boss really walked; without a walk it raises OnEndTurn, as later moves do. The event goes
  // out before the caller's callback.
  WalkTo(enemy->offsetObject->Position(), [this, isFirstMove, callback](bool hasWalked) {
    if (!enemy->playerHealth->IsDead()) {
      MakeBodiesSolid();
      (isFirstMove && hasWalked ? GameEvent::OnFirstMoveDone : GameEvent::OnEndTurn)();
    }
    rigid->SetKinematic(false);
    callback();
  });
}

void SuperBossController::MoveHandle(float horizonDir) { bossDatabinding->SetMoveSpeed(isAttacking ? 0 : horizonDir); }

void SuperBossController::StopRM() { bossDatabinding->SetCancelForceback(true); }

void SuperBossController::ContinueRM() { bossDatabinding->SetCancelForceback(false); }

void SuperBossController::HoldRootMotion(bool isHeld) { bossDatabinding->StopRootMotion(isHeld); }

void SuperBossController::HoldRootMotionWhenClose(bool isHeld) { bossDatabinding->ActiveCheckStopRM(isHeld); }

bool SuperBossController::IsInOffsetRange() const {
  return DistanceToEnemy() < std::abs(offsetDistance.x) * kOffsetRangeFactor;
}

void SuperBossController::ReleaseBlock() { isBlocking = false; }

bool SuperBossController::IgnoresHits() const { return enemy->DealsNoHits() || enemy->isReviewInShop; }

void SuperBossController::HitHandle(const AttackInfoData& attackData) {
  // A hit that finds no share left shows no effect and adds nothing to the stars.
  if (IgnoresHits() || !HasShareLeft()) return;
  HitFxManager::Instance()->ShowHitFx(attackData.hittedSkill, *hitPoint);
  const std::int64_t damage = TakeShare();
  Flinch(&attackData);
  bossDatabinding->SetStun(IsKnockedOut());
  GameEvent::OnCalculateStar(damage, enemy->totalStateOnCombo);
}

void SuperBossController::Flinch(const AttackInfoData* attackData) {
  // Without attack data the flag keeps its last value.
  if (attackData) bossDatabinding->SetCancelForceback(attackData->ignoreKnockBackWhenBlock);
  bossDatabinding->SetHit(true);
}

void SuperBossController::HitEnd() {
  rigid->SetVelocity(kZero);
  PlayerController::HitEnd();
}

void SuperBossController::HitStun(bool isOpen) { Stun(isOpen, true); }

void SuperBossController::FinishHitHandle(const AttackInfoData* attackData, bool isFinalhit, bool /*ignoreAnimDead*/) {
  if (IgnoresHits()) return;
  if (attackData) HitFxManager::Instance()->ShowHitFx(attackData->hittedSkill, *hitPoint);
  // Earlier hits of the finishing move only make the boss flinch; no share is taken here.
  if (!isFinalhit) return Flinch(attackData);

  isIgnoreHIt = enemy->isIgnoreHIt = true;
  GameEvent::OnDeadCamera(true);
  ShowStun(false);
  bossDatabinding->SetDeaded(true);
  After(kDeathSeconds, [this] { GameEvent::OnEnding(true, isCanRevive); });
}

void SuperBossController::DissolveChange() {
  // A tween still running would go on writing to the same dissolveValue.
  dissolveTween.Kill();
  Material& material = bodyMesh->material;
  // A copy, so the shared dissolveMat stays as it is. Texture and dissolve value are carried over,
  // so that the look does not jump when the material changes.
  Material dissolving = *dissolveMat;
  dissolving.mainTex = material.mainTex;
  dissolving.dissolveValue = material.dissolveValue;
  material = dissolving;
  // The lambda refers to the mesh's own material, so bodyMesh has to outlive the tween.
  dissolveTween = TweenValue(bodyMesh.Get(), material.dissolveValue, 1.f, kDissolveSeconds,
                             [&material](float value) { material.dissolveValue = value; });
  bossDatabinding->HideShadow();
}

}  // namespace game
