#pragma once

#include "game/weapons/algorithms/base_weapon.h"

namespace game {

// The katana: slashes and stabs, a ground wave that lifts the opponent, and ten blows struck while out of sight.
class KatanaWeaponAlglothirm final : public BaseWeapon {
 public:
  enum Slot { kStab = 3 };

  void OnAttack(const ImpactAttack& attack) override;
  void ReleaseBullet(Node& parent) override;
  void HideEffect() override;

 private:
  void Stab(const ImpactAttack& attack);
  void SteelTempest(const ImpactAttack& attack);
  void LastBreath(const ImpactAttack& attack);
  void StartJudgment(PlayerController& owner);
};

}  // namespace game
