/*
 * Fires the gun's two laser skills and hides the muzzle afterwards. OnAttack stores the muzzle
 * point and switches the hit point colliders off before it looks at the skill, so both happen for
 * other skills too; ReleaseBullet relies on that stored muzzle and does nothing before the first
 * attack.
 */
#include "game/weapons/algorithms/gun_weapon_algorithm.h"

#include "game/combat/fighter/player_controller.h"
#include "game/weapons/effects/hit_fx_manager.h"
#include "game/weapons/effects/pool_names.h"
#include "game/weapons/effects/pooled_effects.h"

namespace game {
namespace {

constexpr float kLaserSpeed = 5;

}  // namespace

void GunWeaponAlgorithm::OnAttack(const ImpactAttack& attack) {
  muzzlePoint = &attack.muzzlePoint;
  attack.SetHitPointColliders(false);
  if (attack.attackSkill == AttackSkill::Range_Laser_Bullet) {
    // Just this aimed shot can be harmless, while its owner is reviewing; the forward one passes
    // false.
    FireLaser(attack, OwnPool(kLaserBullet), attack.Aim(), attack.owner.isReviewing);
  } else if (attack.attackSkill == AttackSkill::Range_Laser_Forward_Bullet) {
    FireLaser(attack, FindPool(pool_names::kRangeLaserBullet), attack.Barrel(), false);
  }
}

void GunWeaponAlgorithm::ReleaseBullet(Node& /*parent*/) {
  if (muzzlePoint) muzzlePoint->SetActive(false);
}

void GunWeaponAlgorithm::FireLaser(const ImpactAttack& attack, Pool* fallback, Vec3 direction, bool isHarmless) {
  const Vec3 start = attack.muzzlePoint.Position();
  // The flash faces back along the shot.
  HitFxManager::Instance()->ShowGunMuzzle(start, -direction);
  Shoot(ShowProjectile(attack.attackSkill, fallback, start, direction), attack.Opponent(),
        {.speed = kLaserSpeed, .isFinishHit = attack.isFinishHit, .isHarmless = isHarmless});
}

}  // namespace game
