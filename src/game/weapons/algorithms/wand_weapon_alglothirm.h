#pragma once

#include "game/weapons/algorithms/base_weapon.h"

namespace game {

// The wand: ice, lightning, a spirit bomb, meteors and a ring of lasers. Its effects all end by themselves.
class WandWeaponAlglothirm final : public BaseWeapon {
 public:
  enum Slot { kIceExplosion, kIceBullet, kLightning, kSpiritBomb };

  void OnAttack(const WeaponAttack& attack) override;

 private:
  void Cast(const WeaponAttack& attack, Pool* fallback, Shot shot);
  void CastCircleLaser(const WeaponAttack& attack);
};

}  // namespace game
