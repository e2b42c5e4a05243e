/*
 * Runs an opponent's turn: `Attack` counts it, offers it to `InterruptAttack` and schedules the
 * strike, which draws its states and damage through `OddsFor` and passes them to the four-argument
 * `AttackHandle`. Subclasses shape the turn by overriding the odds or the interruption.
 */
#include "game/combat/fighter/opponent_controller.h"

#include "game/combat/fighter/attack_odds.h"
#include "game/combat/game_event.h"
#include "game/combat/power_bar/power_bar_control.h"

namespace game {
namespace {

// The player's time to buy a block.
constexpr float kAttackDelay = 3;

}  // namespace

void OpponentController::Attack() {
  // Tested before the count, so a turn refused during an ad is not counted.
  if (isWaitForAds) return;
  ++totalTurn;
  if (InterruptAttack()) return;
  tweenDelay.Kill();
  tweenDelay = After(kAttackDelay, [this] {
    GameEvent::OnBoostInGameActiveUI(false, false, false);
    AttackHandle();
  });
}

void OpponentController::SetWaitForAds(bool value) {
  isWaitForAds = value;
  if (isWaitForAds) tweenDelay.Kill();
}

void OpponentController::AttackHandle() {
  int totalHit = 0;
  const std::int64_t damage = CalcAIDamage(totalHit);
  AttackHandle(totalHit, damage, 0, false);
}

std::int64_t OpponentController::CalcAIDamage(int& totalHit) const {
  // The upper bound is exclusive, so the draw is from 1 to 100.
  const AttackOdds odds = OddsFor(Random::Range(1, 101));
  totalHit = odds.states;
  return GetDamage(Random::Range(odds.low, odds.high), maxDamage);
}

// On turn 1 a draw of 27 gives 5 states at 0.45 to 0.55; on turn 2 it gives 4 states at 0.35 to
// 0.44.
AttackOdds OpponentController::OddsFor(int draw) const { return AttackOdds::OfTurn(totalTurn, draw); }

std::int64_t OpponentController::GetDamage(float percentPower, std::int64_t damageBase) {
  return PowerBarControl::GetDamage(percentPower, damageBase);
}

}  // namespace game
