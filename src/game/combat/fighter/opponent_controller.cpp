#include "game/combat/fighter/opponent_controller.h"

#include "game/combat/fighter/attack_odds.h"
#include "game/combat/game_event.h"

namespace game {
namespace {

// The player's time to buy a block.
constexpr float kAttackDelay = 3;
// Of the damage base, for an attack that would deal nothing.
constexpr float kLeastShare = 0.1f;

}  // namespace

void OpponentController::Attack() {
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
  const AttackOdds odds = OddsFor(Random::Range(1, 101));
  totalHit = odds.states;
  return GetDamage(Random::Range(odds.low, odds.high), maxDamage);
}

AttackOdds OpponentController::OddsFor(int draw) const { return AttackOdds::OfTurn(totalTurn, draw); }

std::int64_t OpponentController::GetDamage(float percentPower, std::int64_t damageBase) {
  // 10 at the ends of the bar, 100 in its middle.
  const float percent = percentPower <= 0.5f ? percentPower * 180 + 10 : 190 - percentPower * 180;
  const auto base = static_cast<float>(damageBase);
  const auto damage = static_cast<std::int64_t>(percent * 0.01f * base);
  return damage >= 1 ? damage : static_cast<std::int64_t>(base * kLeastShare);
}

}  // namespace game
