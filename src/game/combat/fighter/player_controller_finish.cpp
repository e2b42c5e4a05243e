/*
 * Plays out the end of a duel: stun, finishing move, death and a possible revival. FinishHit runs
 * on the winner, who picks a fatality and strikes, while the blow handlers run on the loser and
 * react until the final blow. TakeFinalBlow then makes both fighters ignore hits and reports the
 * ending. OneMoreTurn undoes those flags on both sides so that the fight can go on.
 */
#include "game/combat/fighter/player_controller.h"

#include "game/combat/fighter/player_health.h"
#include "game/combat/game_event.h"
#include "game/data/catalogues/shop_config.h"
#include "game/framework/helpers/list_ext.h"
#include "game/weapons/effects/hit_fx_manager.h"
#include "game/weapons/weapon_control.h"

namespace game {
namespace {

constexpr float kStunSeconds = 0.7f;
constexpr float kReviveEffectDelay = 0.5f;
constexpr int kReviveHitPoints = 10;

// Values of the animator's "DeadIndex".
constexpr int kDeathCollapse = 0;
constexpr int kDeathFar = 1;
constexpr int kDeathNear = 2;

}  // namespace

void PlayerController::HitStun(bool isOpen) { Stun(isOpen, false); }

void PlayerController::Stun(bool isOpen, bool isPlayerWin) {
  ChangeExpression(ExpressionCharacter::DIE);
  ShowStun(isOpen);
  // In the shop the stun is only shown; a real fight moves on to the finishing hit 0.7 seconds
  // later.
  if (!isReviewInShop) After(kStunSeconds, [isPlayerWin] { GameEvent::OnFinishHit(isPlayerWin); });
}

void PlayerController::ShowStun(bool isOpen) {
  HitFxManager::Instance()->ShowHitStun(isOpen, hitStun->Position(), &GetNode());
}

void PlayerController::FinishHit(bool isLevelSuperBoss) {
  ChangeExpression(ExpressionCharacter::Victory);
  for (PlayerController* fighter : BothFighters()) {
    fighter->totalEnd = 0;
    fighter->attackRangeInfoDatas.clear();
  }
  GameEvent::OffCountHit();
  isHalfMove = mainWeapon && mainWeapon->equipmentType == EquipmentType::Gauntlet;

  const ComboDataItem* move = Random::Pick(isLevelSuperBoss ? fatalityForBoss : fatalityForStickMan);
  // The animator's number is the move's place among the unlocked fatalities, counted from 1: the
  // third entry gives 2 + 1 = 3. The search succeeds because ReloadDataCombo puts every boss or
  // stick man move in availableFatality as well.
  const int drawnNumber = static_cast<int>(std::ranges::find(availableFatality, move) - availableFatality.begin()) + 1;
  const auto strike = [this, number = indexFinishTest > 0 ? indexFinishTest : drawnNumber] {
    MakeBodiesSolid();
    StartFinishAnimation(number);
  };
  // A ranged move starts from where the fighter stands; others walk up first and strike once the
  // walk calls back.
  if (move->isRangeAttack) return strike();
  MakeBodiesSolid();
  MoveToTargetWithTween(false, {this, strike});
}

void PlayerController::StartFinishAnimation(int finishIndex) {
  playerDatabinding->SetFinishHit(finishIndex);
  playerDatabinding->SetAttack(true);
}

// Takes one queued blow per call. With three queued, the first two get a plain reaction and the
// third, which empties the queue, is final unless isIgnoreAnimDead is set.
void PlayerController::FinishRangeHitHandle(bool isIgnoreAnimDead) {
  if (attackRangeInfoDatas.empty()) return;
  const AttackInfoData blow = ListExt::Shift(attackRangeInfoDatas);
  FinishHitHandle(&blow, attackRangeInfoDatas.empty() && !isIgnoreAnimDead, isIgnoreAnimDead);
}

// attackData may be null: no effect is shown, the reaction falls back to a knock back, and a newly
// shuffled cry replaces the repeated one.
void PlayerController::FinishHitHandle(const AttackInfoData* attackData, bool isFinalhit, bool ignoreAnimDead) {
  if (enemy->DealsNoHits()) return;
  ShowBlow(attackData);
  if (isFinalhit) return TakeFinalBlow(ignoreAnimDead);

  ChangeExpression(ExpressionCharacter::HURT);
  if (attackData && attackData->ignoreCallAttack) return ShowStun(false);
  React(attackData);
  attackData ? GameEvent::OnPlayOnShotSound(hurtRandom.front()) : CryOut();
}

void PlayerController::ShowBlow(const AttackInfoData* attackData) {
  if (!attackData) return;
  Node& place = attackData->hittedSkill == HittedSkill::SlashHit ? *hitPoint : GetNode();
  HitFxManager::Instance()->ShowHitFx(attackData->hittedSkill, place);
}

void PlayerController::TakeFinalBlow(bool ignoreAnimDead) {
  isIgnoreHIt = enemy->isIgnoreHIt = true;
  ShowStun(false);
  ChangeExpression(ExpressionCharacter::DIE);
  enemy->ChangeExpression(ExpressionCharacter::Victory);

  // This fighter is the loser, so the player has won when the loser is the LEFT one.
  const auto endDuel = [this, isPlayerWin = direction == DirectionCharacter::LEFT] {
    GameEvent::OnDeadCamera(isPlayerWin);
    GameEvent::OnEnding(isPlayerWin, isCanRevive);
  };
  if (ignoreAnimDead) {
    playerDatabinding->SetDead(true);
    return endDuel();
  }
  playerDatabinding->SetDeadIndex(DeathByDistance());
  GameEvent::OnPlayOnShotSound(SoundEvent::Death);
  After(kDeathSeconds, [endDuel] {
    // Time is back at normal speed before the ending events go out, whatever scale the death
    // played at.
    Time::SetScale(1);
    endDuel();
  });
}

int PlayerController::DeathByDistance() const {
  // offsetDistance.x may be negative, hence the abs. An offset of -1.5 puts the limit at 3: a
  // distance of 2.9 is near, 3 is far.
  return DistanceToEnemy() < std::abs(2 * offsetDistance.x) ? kDeathNear : kDeathFar;
}

void PlayerController::Deading() { playerDatabinding->SetDeadIndex(kDeathCollapse); }

void PlayerController::LieDefeated() {
  // Falling again from the floor would bounce it up first.
  if (playerDatabinding->Health() == 0) return;
  ChangeExpression(ExpressionCharacter::DIE);
  playerDatabinding->SetHealth(0);
  playerDatabinding->SetDeadIndex(DeathByDistance());
}

void PlayerController::OneMoreTurn() {
  // Clearing isCanRevive makes the next final blow report an ending without a revival.
  isFinishHit = isHalfMove = isCanRevive = false;
  playerHealth->Health(kReviveHitPoints);
  // The animator's health has to leave 0, or LieDefeated would return early at the next defeat.
  playerDatabinding->SetHealth(1);
  playerDatabinding->SetOneMoreTurn(true);
  ChangeExpression(ExpressionCharacter::ANGRY);
  HideHitPoints();
  for (PlayerController* fighter : BothFighters()) {
    if (fighter->playerDatabinding) fighter->playerDatabinding->SetFinishHit(0);
    fighter->isAttacking = fighter->isHitting = fighter->isIgnoreHIt = false;
    fighter->RestartWeapons();
  }
}

void PlayerController::OneMoreTurnActiveEffect(int step) {
  if (step == 1) {
    After(kReviveEffectDelay, [this] { ShowPowerBuff(); });
    return;
  }
  characterController->SetEnabled(true);
  MoveToTargetWithTween(false, nullptr);
  GameEvent::OnNormalCamera();
}

void PlayerController::Victory() {
  playerDatabinding->SetVictory(true);
  ChangeExpression(ExpressionCharacter::Victory);
}

void PlayerController::StopTaunt() { playerDatabinding->SetTauntInDex(0); }

Routine PlayerController::Taunting() { co_return; }

}  // namespace game
