#pragma once

#include "game/weapons/algorithms/base_weapon.h"

namespace game {

// A weapon whose swings leave a trail and make its owner's hit point solid until the combo is over.
class SwungWeapon : public BaseWeapon {
 public:
  void ReleaseBullet(Node& parent) override;

 protected:
  void Swing(PlayerController& owner);

  Ref<PlayerController> plOwner;
};

// Dual swords: slashes, stabs, a whirlwind, and the throw that conjures a ring of swords.
class DualWeaponAlglothirm final : public SwungWeapon {
 public:
  void OnAttack(const WeaponAttack& attack) override;
  void OnAttack(const ThrowAttack& attack) override;
  void HideEffect() override;

 private:
  void Stab(const WeaponAttack& attack);
};

// The heavy weapon: slashes, a whirlwind, and a blow that cracks the ground.
class HeavyWeaponAlglothirm final : public SwungWeapon {
 public:
  void OnAttack(const ImpactAttack& attack) override;
  void HideEffect() override;

 private:
  void PowerSlash(const ImpactAttack& attack);
};

}  // namespace game
