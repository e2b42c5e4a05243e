#pragma once

#include "game/weapons/algorithms/base_weapon.h"

namespace game {

// The super boss's claws: one slash, shown on its victim. Like the next class, it records no pools and reads no table.
class SuperBossWeaponAlgorithm final : public BaseWeapon {
 public:
  enum Slot { kSlash };

  void OnAttack(const WeaponAttack& attack) override;
};

// A bare hand or foot: a burst where it strikes.
class NonWeaponAlglothirm final : public BaseWeapon {
 public:
  void OnAttack(const ImpactAttack& attack) override;
};

}  // namespace game
