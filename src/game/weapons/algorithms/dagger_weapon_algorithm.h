#pragma once

#include "game/weapons/algorithms/base_weapon.h"

namespace game {

// The dagger: slashes, a fan of thrown blades, and two moves that leave an after-image.
class DaggerWeaponAlgorithm final : public BaseWeapon {
 public:
  void OnAttack(const ImpactAttack& attack) override;
  void HideEffect() override;

 private:
  void GhostSlash(PlayerController& owner);
};

}  // namespace game
