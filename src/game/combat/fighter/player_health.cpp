/*
 * Changes a fighter's hit points within their limits and reports the result to listeners through
 * callbacks.
 */
#include "game/combat/fighter/player_health.h"

#include "engine/scene/registry.h"

namespace game {

REGISTER_COMPONENT(PlayerHealth);

bool PlayerHealth::IsHealthLarge2Part3() const {
  // Worked out in floats, so the limit is not rounded down: of 100 points it is about 66.67, so 67
  // passes and 66 does not.
  return static_cast<float>(currentHP) > static_cast<float>(maxHP) * 2 / 3;
}

bool PlayerHealth::IsHealthLarge1Part3() const { return static_cast<float>(currentHP) > static_cast<float>(maxHP) / 3; }

void PlayerHealth::SetUp(std::int64_t newMaxHP) {
  currentHP = maxHP = newMaxHP;
  OnUpdateHealth(currentHP, maxHP);
}

void PlayerHealth::Damage(std::int64_t damage) {
  currentHP = std::max<std::int64_t>(currentHP - damage, 0);
  // Listeners hear of the death before the update that shows the empty bar.
  if (IsDead()) OnDead();
  OnUpdateHealth(currentHP, maxHP);
}

void PlayerHealth::Health(int healthValue) {
  currentHP = std::min(currentHP + healthValue, maxHP);
  OnUpdateHealth(currentHP, maxHP);
}

void PlayerHealth::HealthWithPercent(float percent) {
  const auto fullBar = static_cast<float>(maxHP);
  // Fractions are dropped: 0.25 of 250 points heals 62.
  const auto share = static_cast<std::int64_t>(fullBar * percent);
  currentHP = static_cast<std::int64_t>(std::min(static_cast<float>(currentHP + share), fullBar));
  OnUpdateHealth(currentHP, maxHP);
}

}  // namespace game
