#pragma once

#include "game/weapons/algorithms/base_weapon.h"

namespace game {

// The gauntlet: punches, a ground crack, and a grab that ends in a slam. It prepares a blow by vanishing for a moment.
class GauntletWeaponAlglothirm final : public BaseWeapon {
 public:
  enum Slot { kPunch, kSimplePunch };

  void OnPrepare(AttackSkill attackSkill, Node& muzzlePoint, Node* impact, PlayerController& owner) override;
  void OnAttack(const ImpactAttack& attack) override;

 private:
  void Punch(const ImpactAttack& attack, Slot slot);
  void CrackGround(const ImpactAttack& attack);
  void Slam(const ImpactAttack& attack);
};

}  // namespace game
