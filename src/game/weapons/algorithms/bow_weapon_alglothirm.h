#pragma once

#include "game/weapons/algorithms/base_weapon.h"

namespace game {

// The bow. However many arrows a shot looses, one lands the step's hit and the rest are decoys.
class BowWeaponAlglothirm final : public BaseWeapon {
 public:
  void OnPrepare(AttackSkill attackSkill, Node& muzzlePoint, Node* impact, PlayerController& owner) override;
  void OnAttack(const ImpactAttack& attack) override;
  void HideEffect() override;

 private:
  enum class Role { Real, Decoy, DecoyThatFliesOn };

  // `lift` is how far above the muzzle it starts.
  [[nodiscard]] Bullet* Nock(const ImpactAttack& attack, Vec3 direction, float lift = 0);
  static void Loose(Bullet* arrow, const ImpactAttack& attack, Role role = Role::Real);
  void ShootPiercing(const ImpactAttack& attack, Vec3 line);
  void ShootVolley(const ImpactAttack& attack, Vec3 line);
  void ShootRain(const ImpactAttack& attack);
};

}  // namespace game
