#pragma once

#include "game/weapons/algorithms/base_weapon.h"

namespace game {

// Sword and shield: slashes, stabs, ice and lightning, and the shield thrown as a boomerang.
class SwordWeaponAlgorithm final : public BaseWeapon {
 public:
  enum Slot { kSlash, kStab, kLightning, kIceExplosion };

  void OnAttack(const WeaponAttack& attack) override;
  void OnAttack(const ImpactAttack& attack) override;
  void OnAttack(const ThrowAttack& attack) override;
  void ReleaseBullet(Node& parent) override;
  void HideEffect() override;

 private:
  void Glow(const ImpactAttack& attack);
  void Stab(const ImpactAttack& attack);
  void Slash(const ImpactAttack& attack);

  Ref<Node> impact;
  Ref<Node> muzzlePoint;
};

}  // namespace game
