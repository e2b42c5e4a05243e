/*
 * Finds, shows and later clears what a weapon's attack steps display. An effect comes from the
 * pool that the variant's table names for the skill, or else from a fallback pool, and the pools
 * drawn on are recorded so that Remove can return them together. A projectile is first shown and
 * turned, then passed to Shoot, which takes its direction from that turn.
 */
#include "game/weapons/algorithms/base_weapon.h"

#include "engine/graphics/renderers/ribbons.h"
#include "game/combat/fighter/player_controller.h"
#include "game/data/catalogues/weapon_skin_config.h"
#include "game/framework/pools/pool.h"
#include "game/weapons/effects/particle_controller.h"
#include "game/weapons/effects/pooled_effects.h"
#include "game/weapons/projectiles/bullet.h"

namespace game {

PlayerController& WeaponAttack::Opponent() const { return *owner.enemy; }

Vec3 WeaponAttack::Aim() const { return Normalized(Opponent().hitPoint->Position() - muzzlePoint.Position()); }

void WeaponAttack::SetHitPointColliders(bool isActive) const {
  owner.ActiveCollisionHitPoint(isActive);
  Opponent().ActiveCollisionHitPoint(isActive);
}

ParticleController* BaseWeapon::GetFxObject(AttackSkill attackSkill) {
  // One index serves both fxName and fxMainColor, so the two lists must stay parallel. A missing
  // table, entry, pool or copy gives null, which sends TakeEffect to its fallback.
  const std::optional<int> entry = FXConfig ? FXConfig->IndexOf(attackSkill) : std::nullopt;
  if (!entry) return nullptr;
  Pool* pool = FindPool(FXConfig->fxName[*entry]);
  ParticleController* copy = pool ? pool->GetObjectInstance(false) : nullptr;
  if (!copy) return nullptr;
  AddPoolAvailable(*pool);
  copy->ChangeColorParticle(FXConfig->fxMainColor[*entry]);
  return copy;
}

void BaseWeapon::Load() { poolAvailable.clear(); }

void BaseWeapon::Remove() {
  // The exchange empties the member before the loop starts, so a pool recorded during the loop
  // would go into the new list and not disturb this one.
  for (const Ref<Pool>& pool : std::exchange(poolAvailable, {})) {
    if (pool) pool->ReturnPool();
  }
}

void BaseWeapon::AddPoolAvailable(Pool& pool) {
  // Keeps each pool in the list once, however many copies were drawn from it.
  if (std::ranges::find(poolAvailable, &pool, &Ref<Pool>::Get) == poolAvailable.end()) {
    poolAvailable.emplace_back(&pool);
  }
}

void BaseWeapon::SetTrail(bool isOn) {
  if (weaponTrail) weaponTrail->SetEmitting(isOn);
}

Pool* BaseWeapon::OwnPool(std::size_t slot) const {
  // A slot past the end counts as an empty one: with two pools, slot 2 gives null.
  return slot < poolBullet.size() ? poolBullet[slot].Get() : nullptr;
}

Node* BaseWeapon::TakeEffect(AttackSkill attackSkill, Pool* fallback, Fallback use) {
  ParticleController* copy = GetFxObject(attackSkill);
  if (!copy && fallback) {
    copy = use == Fallback::OneAtATime ? fallback->GetObjectInstanceHidePreviousObject(false)
                                       : fallback->GetObjectInstance(false);
    // `use` governs the fallback pool alone; a pool from the table has already been recorded by
    // GetFxObject.
    if (use != Fallback::Unrecorded) AddPoolAvailable(*fallback);
  }
  return copy ? &copy->GetNode() : nullptr;
}

Bullet* BaseWeapon::ShowProjectile(AttackSkill attackSkill, Pool* fallback, Vec3 position, Vec3 forward) {
  Node* copy = TakeEffect(attackSkill, fallback);
  ShowAt(copy, position, forward);
  return copy ? copy->Get<Bullet>() : nullptr;
}

void BaseWeapon::ShowOnOpponent(const WeaponAttack& attack, Pool* fallback) {
  ShowAt(TakeEffect(attack.attackSkill, fallback), attack.Opponent().GetNode().Position());
}

void BaseWeapon::Shoot(Bullet* bullet, PlayerController& opponent, Shot shot) {
  if (!bullet) return;
  const BulletInfo flight{.direction = bullet->GetNode().Forward(),
                          .speed = shot.speed,
                          .tagCollide = opponent.GetNode().tag,
                          .isContinueFly = shot.isContinueFly,
                          .isFinishHit = shot.isFinishHit,
                          .isUsePhysic = true};
  bullet->Fire(flight, std::move(shot.onHit), &opponent, shot.isHarmless);
}

Vec3 BaseWeapon::InFrontOf(const PlayerController& fighter, float height) {
  constexpr float kBodyDepth = 0.3f;
  // At x = 2, a fighter whose direction is LEFT gets 2.3, and one whose direction is RIGHT gets
  // 1.7.
  const float x = fighter.direction == DirectionCharacter::LEFT ? kBodyDepth : -kBodyDepth;
  return fighter.GetNode().Position() + Vec3(x, height, 0);
}

}  // namespace game
