#pragma once

#include "game/prelude.h"

namespace game {

// A fighter's hit points. Every operation ends by raising `OnUpdateHealth`.
class PlayerHealth : public Component {
 public:
  [[nodiscard]] bool IsDead() const { return currentHP <= 0; }
  [[nodiscard]] bool IsFullHealth() const { return currentHP == maxHP; }
  // More than two thirds, and more than one third, of a full bar.
  [[nodiscard]] bool IsHealthLarge2Part3() const;
  [[nodiscard]] bool IsHealthLarge1Part3() const;

  // Both give a full bar of the new size.
  void SetUp(std::int64_t newMaxHP);
  void InscreaseLimitValue(std::int64_t valueInscrease) { SetUp(valueInscrease); }
  void FullRestore() { SetUp(maxHP); }
  // A negative amount heals, even beyond a full bar.
  void Damage(std::int64_t damage);
  void Health(int healthValue);
  // `percent` is a share of a full bar, from 0 to 1.
  void HealthWithPercent(float percent);

  std::int64_t currentHP = 0;
  std::int64_t maxHP = 0;
  // By every hit that leaves no hit points.
  Callback<> OnDead;
  // With `currentHP` and `maxHP`.
  Callback<std::int64_t, std::int64_t> OnUpdateHealth;
};

}  // namespace game
