#pragma once

#include "game/weapons/algorithms/base_weapon.h"

namespace game {

// The gun: a laser shot at the opponent's hit point, or wherever the barrel points.
class GunWeaponAlgorithm final : public BaseWeapon {
 public:
  enum Slot { kLaserBullet };

  void OnAttack(const ImpactAttack& attack) override;
  void ReleaseBullet(Node& parent) override;

 private:
  void FireLaser(const ImpactAttack& attack, Pool* fallback, Vec3 direction, bool isHarmless);

  Ref<Node> muzzlePoint;
};

}  // namespace game
