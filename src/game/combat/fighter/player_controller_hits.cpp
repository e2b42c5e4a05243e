/*
 * Lands hits on the defender and handles guard and boosts. Direct hits go straight to the enemy's
 * HitHandle, while projectile hits wait in the enemy's queue and are taken one at a time. Both
 * reach TakeHit, where totalHitted picks the next share of damagePerHit, so SetUpDamageRecieve
 * must have run for the combo. HitEnd returns the defender to normal once totalEnd matches the
 * number of shares.
 */
#include "game/combat/fighter/player_controller.h"

#include "game/combat/fighter/player_health.h"
#include "game/combat/game_event.h"
#include "game/data/catalogues/game_config.h"
#include "game/framework/helpers/list_ext.h"
#include "game/weapons/effects/hit_fx_manager.h"

namespace game {
namespace {

constexpr float kDamageNumberSeconds = 1;
// A hit makes the fighter cry out when a draw from 1 to 99 is below this.
constexpr int kCryBelow = 70;

}  // namespace

void PlayerController::Hit(const AttackInfoData& attack) { enemy->HitHandle(attack); }

void PlayerController::HitWithRangeCombo(const AttackInfoData& attack) {
  if (!isReviewing && !enemy->isReviewing) enemy->attackRangeInfoDatas.push_back(attack);
}

void PlayerController::HitHandleWithRangeCombo() {
  if (!attackRangeInfoDatas.empty()) HitHandle(ListExt::Shift(attackRangeInfoDatas));
}

void PlayerController::HitHandle(const AttackInfoData& attackData) {
  // The share check protects TakeShare, which reads damagePerHit[totalHitted] without a bounds
  // check of its own.
  if (enemy->DealsNoHits() || !HasShareLeft()) return;
  StopTaunt();
  TakeHit(attackData);
}

std::optional<std::int64_t> PlayerController::TakeHit(const AttackInfoData& attackData) {
  HitFxManager::Instance()->ShowHitFx(attackData.hittedSkill, *hitPoint);
  if (isBlocking) {
    ShowDamage(0, true);
    playerDatabinding->CancelForceBack(attackData.ignoreKnockBackWhenBlock);
    playerDatabinding->SetHitActive(true);
    // A blocked hit uses up its share as well: block the first of three hits and the next one
    // takes damagePerHit[1].
    GameEvent::OnCountHit(++totalHitted);
    return std::nullopt;
  }

  ChangeExpression(ExpressionCharacter::HURT);
  // Draws of 1 to 69 cry out, so roughly seven hits in ten are heard.
  if (Random::Range(1, 100) < kCryBelow) CryOut();
  // Must come before the knock-out test, which depends on both the lowered health and the advanced
  // hit count.
  const std::int64_t damage = TakeShare();
  if (IsKnockedOut()) {
    playerDatabinding->SetHealth(0);
    playerDatabinding->SetStun(true);
  }
  React(&attackData);
  return damage;
}

std::int64_t PlayerController::TakeShare() {
  const std::int64_t damage = damagePerHit[totalHitted];
  isHitting = true;
  playerHealth->Damage(damage);
  ShowDamage(damage, false);
  GameEvent::OnCountHit(++totalHitted);
  return damage;
}

// Health may run out on hit 2 of 4, yet the fighter keeps reacting and is knocked out only when no
// share is left.
bool PlayerController::IsKnockedOut() const { return playerHealth->IsDead() && !HasShareLeft(); }

void PlayerController::React(const AttackInfoData* attackData) {
  // Shifted by one because 0 stands for no hit, the value ReleaseBlock writes.
  playerDatabinding->SetHitIndex(ToInt(attackData ? attackData->hitType : HittedType::HIT_KNOCK_BACK) + 1);
  playerDatabinding->SetHitActive(true);
}

void PlayerController::CryOut() {
  ListExt::Shuffle(hurtRandom);
  GameEvent::OnPlayOnShotSound(hurtRandom.front());
}

void PlayerController::ShowDamage(std::int64_t damage, bool isBlocked) {
  HitFxManager::Instance()->ShowDamageTxtCanvas(damage, direction, hitPoint->Position(), isBlocked,
                                                kDamageNumberSeconds, false);
}

void PlayerController::HitIncrease() { ++totalEnd; }

void PlayerController::HitEnd() {
  // Waits for the last reaction: with three shares, nothing happens until HitIncrease has run
  // three times.
  if (damagePerHit.empty() || totalEnd != std::ssize(damagePerHit)) return;
  if (isReviewInShop) {
    if (playerDatabinding->Health() > 0) EndReviewOnDummy();
    return;
  }
  GameEvent::OffCountHit();
  // A dead fighter stays in the hitting state and does not walk back; OneMoreTurn clears isHitting
  // if the fight resumes.
  if (playerHealth->IsDead()) return;
  isHitting = false;
  MoveToTargetWithTween(false, nullptr);
  HideHitPoints();
}

void PlayerController::BlockActive() {
  StopTaunt();
  playerDatabinding->SetGuard(true);
  SetBlocking(true);
  ChangeExpression(ExpressionCharacter::NORMAL);
}

void PlayerController::ReleaseBlock() {
  for (PlayerController* fighter : BothFighters()) {
    if (fighter && fighter->playerDatabinding) fighter->playerDatabinding->SetHitIndex(0);
  }
  if (isBlocking) SetBlocking(false);
}

// Keeps aura, shield effect, animator and isBlocking in step, so the guard should be changed
// through here alone.
void PlayerController::SetBlocking(bool isRaised) {
  susanoDefendObj->SetActive(isRaised);
  HitFxManager::Instance()->ShowShieldEffect(isRaised, this);
  playerDatabinding->SetGuardState(isRaised);
  isBlocking = isRaised;
}

void PlayerController::PowerBoostActive() {
  playerDatabinding->SetPowerUp(true);
  susanoAttackObj->SetActive(true);
  ShowPowerBuff();
}

void PlayerController::HpBoostActive() {
  // A raised guard keeps its pose: the health is still restored, but the power-up animation is
  // left out.
  playerDatabinding->SetPowerUp(!isBlocking);
  playerHealth->HealthWithPercent(GameConfig::Instance()->percentHealth);
  ShowHpBuff();
}

void PlayerController::DoPowerUPAnim() {
  if (isReviewInShop) return;
  playerDatabinding->SetPowerUp(true);
  ShowPowerBuff();
}

void PlayerController::ShowPowerBuff() {
  HitFxManager::Instance()->ShowEffectBuff(HitFxManager::BuffType::POWER_BUFF, GetNode().Position());
}

void PlayerController::ShowHpBuff() {
  HitFxManager::Instance()->ShowEffectBuff(HitFxManager::BuffType::HP_Buff, GetNode().Position());
}

}  // namespace game
