/*
 * Drives the trail, the hit point collision and the special blows of the swung weapons. An
 * OnAttack for a swing stores the owner in plOwner before it picks the skill, Swing turns on the
 * collision and the trail, and ReleaseBullet turns both off again through that stored owner. The
 * throw of the dual swords stands apart: it hides the sword and leaves its return to a callback.
 */
#include "game/weapons/algorithms/swung_weapon_algorithms.h"

#include "engine/graphics/renderers/mesh_renderer.h"
#include "game/combat/fighter/player_controller.h"
#include "game/weapons/effects/hit_fx_manager.h"
#include "game/weapons/effects/pool_names.h"
#include "game/weapons/effects/pooled_effects.h"

namespace game {

void SwungWeapon::ReleaseBullet(Node& /*parent*/) {
  SetTrail(false);
  // There is no owner before the first attack, but the trail is ended in either case.
  if (plOwner) plOwner->ActiveCollisionHitPoint(false);
}

void SwungWeapon::Swing(PlayerController& owner) {
  owner.ActiveCollisionHitPoint(true);
  SetTrail(true);
}

void DualWeaponAlglothirm::OnAttack(const WeaponAttack& attack) {
  plOwner = &attack.owner;
  switch (attack.attackSkill) {
    case AttackSkill::Melee_Stab:
      return Stab(attack);
    case AttackSkill::Melee_WhirlWind:
      attack.SetHitPointColliders(true);
      return SetTrail(true);
    case AttackSkill::Melee_Slash:
      return Swing(attack.owner);
    default:
      return;
  }
}

void DualWeaponAlglothirm::OnAttack(const ThrowAttack& attack) {
  // The mesh is needed to draw the conjured swords, so without it the throw stops here, with the
  // real sword still in view.
  if (attack.attackSkill != AttackSkill::Range_Throw_Sword || !attack.meshFilter) return;
  Node* sword = &attack.weaponObj;
  sword->SetActive(false);
  // The sword is hidden by now but still gives the strike its position, angles and scale. The
  // callback shows it again.
  HitFxManager::Instance()->ShowMultipleSwordStrike(sword->Position(), sword->Euler(), sword->LocalScale(),
                                                    attack.Opponent(), attack.meshFilter->mesh,
                                                    {sword, [sword] { sword->SetActive(true); }});
}

void DualWeaponAlglothirm::HideEffect() {
  Remove();
  SetTrail(false);
}

void DualWeaponAlglothirm::Stab(const WeaponAttack& attack) {
  Node* stab = TakeEffect(attack.attackSkill, FindPool(pool_names::kMeeleStab), Fallback::OneAtATime);
  if (!stab) return;
  const Vec3 tip = attack.muzzlePoint.Position();
  stab->SetParent(&attack.muzzlePoint);
  // Points from the owner's hit point out to the tip: with the hit point at (0, 1, 0) and the tip
  // at (1, 1, 0), the stab faces (1, 0, 0).
  ShowAt(stab, tip, tip - attack.owner.hitPoint->Position());
}

void HeavyWeaponAlglothirm::OnAttack(const ImpactAttack& attack) {
  plOwner = &attack.owner;
  switch (attack.attackSkill) {
    case AttackSkill::Melee_Power_Slash:
      return PowerSlash(attack);
    case AttackSkill::Melee_WhirlWind:
      // An owner for whom IsRM holds gets the trail without the colliders.
      if (!attack.owner.IsRM()) attack.SetHitPointColliders(true);
      return SetTrail(true);
    case AttackSkill::Melee_Slash:
      return Swing(attack.owner);
    default:
      return;
  }
}

void HeavyWeaponAlglothirm::HideEffect() { SetTrail(false); }

void HeavyWeaponAlglothirm::PowerSlash(const ImpactAttack& attack) {
  Swing(attack.owner);
  // Placed below the opponent's hit point, at floor height, and not where the weapon is.
  ShowAt(TakeEffect(attack.attackSkill, FindPool(pool_names::kGroundCrackElec)),
         AtHeight(attack.Opponent().hitPoint->Position(), kFloorHeight), kForward);
}

}  // namespace game
