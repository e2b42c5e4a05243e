/*
 * Casts the wand's spells, as projectiles, as effects on the opponent or as strikes from
 * HitFxManager. OnAttack closes the hit point colliders for any skill and then picks the spell;
 * those that fly go through Cast, which launches a projectile from the muzzle along the aim and
 * hands it to Shoot. The circle laser is cast in two stages, an orb first and the ring when the
 * orb's onHit runs.
 */
#include "game/weapons/algorithms/wand_weapon_alglothirm.h"

#include "game/combat/fighter/player_controller.h"
#include "game/weapons/effects/hit_fx_manager.h"
#include "game/weapons/effects/laser_beam.h"
#include "game/weapons/effects/pool_names.h"
#include "game/weapons/effects/pooled_effects.h"
#include "game/weapons/projectiles/bullet.h"

namespace game {
namespace {

constexpr float kIceBulletSpeed = 2;
constexpr float kOrbSpeed = 1;

void FlashMuzzle(const WeaponAttack& attack) {
  // Faces the flash away from the target, back along the shot.
  attack.muzzlePoint.SetForward(-attack.Aim());
  attack.muzzlePoint.SetActive(true);
}

void DropMeteor(const WeaponAttack& attack) {
  Node& victim = attack.Opponent().GetNode();
  // The strike gets the victim's tag to collide with and the owner's MaxAttack, so the owner must
  // have its playerDatabinding set.
  HitFxManager::Instance()->ShowMultipleMeterioStrike(victim, attack.owner.direction, {.tagCollide = victim.tag},
                                                      attack.owner.playerDatabinding->MaxAttack());
}

void FireLaserRing(Vec3 position) {
  Node* ring = TakeCopy(pool_names::kCicleFinalLaserBeam);
  // With no copy to be had, the orb's hit passes without a ring.
  if (!ring) return;
  ShowAt(ring, position);
  ring->Get<CircleMagicLaser>()->Fire();
}

}  // namespace

void WandWeaponAlglothirm::OnAttack(const WeaponAttack& attack) {
  attack.SetHitPointColliders(false);
  switch (attack.attackSkill) {
    case AttackSkill::Range_Ice_Bullet:
      FlashMuzzle(attack);
      // Of the spells that fly, this one alone sets isHarmless, which is true while the owner is
      // reviewing.
      return Cast(
          attack, OwnPool(kIceBullet),
          {.speed = kIceBulletSpeed, .isFinishHit = attack.isFinishHit, .isHarmless = attack.owner.isReviewing});
    case AttackSkill::Melee_Ice_Exp:
      attack.muzzlePoint.SetActive(true);
      return ShowOnOpponent(attack, OwnPool(kIceExplosion));
    case AttackSkill::Melee_Lightning:
      return ShowOnOpponent(attack, OwnPool(kLightning));
    case AttackSkill::Range_SpiritBomb:
      return Cast(attack, OwnPool(kSpiritBomb), {.speed = kOrbSpeed, .isFinishHit = attack.isFinishHit});
    case AttackSkill::Range_Meterio:
      return DropMeteor(attack);
    case AttackSkill::Range_CircleFinalLaser:
      return CastCircleLaser(attack);
    default:
      return;
  }
}

void WandWeaponAlglothirm::Cast(const WeaponAttack& attack, Pool* fallback, Shot shot) {
  Shoot(ShowProjectile(attack.attackSkill, fallback, attack.muzzlePoint.Position(), attack.Aim()), attack.Opponent(),
        std::move(shot));
}

void WandWeaponAlglothirm::CastCircleLaser(const WeaponAttack& attack) {
  FlashMuzzle(attack);
  Node* victim = &attack.Opponent().GetNode();
  // Holds the victim's node and not the attack, as it runs after this method has returned. The
  // position is read at that moment, so the ring opens where the victim then stands.
  const Callback<> onHit{victim, [victim] { FireLaserRing(victim->Position()); }};
  // The orb is a finishing hit whatever the attack says, unlike the ice bullet and the spirit
  // bomb.
  Cast(attack, FindPool(pool_names::kCicleFinalBullet), {.speed = kOrbSpeed, .isFinishHit = true, .onHit = onHit});
}

}  // namespace game
