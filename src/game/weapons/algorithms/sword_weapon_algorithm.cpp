/*
 * Shows the sword's effects on the weapon or the opponent, and throws the shield. The overload for
 * WeaponAttack just stores the muzzle point; the one for ImpactAttack stores the impact node too
 * and picks an effect by skill. The overload for ThrowAttack hides the real shield, sends a
 * dressed copy on a boomerang flight and brings the real one back through a callback.
 * ReleaseBullet puts away the nodes that the last attack stored.
 */
#include "game/weapons/algorithms/sword_weapon_algorithm.h"

#include "engine/graphics/renderers/mesh_renderer.h"
#include "game/combat/fighter/player_controller.h"
#include "game/combat/game_event.h"
#include "game/weapons/effects/effect_weapon_position.h"
#include "game/weapons/effects/hit_fx_manager.h"
#include "game/weapons/effects/particle_controller.h"
#include "game/weapons/effects/pool_names.h"
#include "game/weapons/effects/pooled_effects.h"
#include "game/weapons/projectiles/bullet.h"

namespace game {
namespace {

constexpr float kGlowHeight = 0.7f;
// How far behind the opponent the shield turns round.
constexpr float kThrowOvershoot = 3;

// A pooled copy may still carry tweens and a rotation from its last flight, so both are cleared
// first, even when there is no mesh to put on. A copy that gets a mesh must have a
// ParticleController.
void DressAsShield(Node& copy, const ThrowAttack& attack) {
  KillTweens(&copy);
  copy.SetLocalRotation(kNoRotation);
  if (!attack.meshFilter) return;
  auto* look = copy.Get<ParticleController>();
  look->ChangeMesh(attack.meshFilter->mesh);
  look->LocalScale(attack.weaponObj.LocalScale(), attack.meshFilter->GetNode().LocalScale());
}

}  // namespace

void SwordWeaponAlgorithm::OnAttack(const WeaponAttack& attack) { muzzlePoint = &attack.muzzlePoint; }

void SwordWeaponAlgorithm::OnAttack(const ImpactAttack& attack) {
  impact = &attack.impact;
  muzzlePoint = &attack.muzzlePoint;
  switch (attack.attackSkill) {
    // None is a real case here: it lights the glow in front of the opponent.
    case AttackSkill::None:
      return Glow(attack);
    case AttackSkill::Melee_Ice_Exp:
      return ShowOnOpponent(attack, OwnPool(kIceExplosion));
    case AttackSkill::Melee_Stab:
      return Stab(attack);
    case AttackSkill::Melee_Slash:
      return Slash(attack);
    case AttackSkill::Melee_Lightning:
      return ShowOnOpponent(attack, OwnPool(kLightning));
    case AttackSkill::Range_Multi_ThunderStrike:
      return HitFxManager::Instance()->ShowMultipleThunderStrike(attack.Opponent().GetNode().Position(),
                                                                 attack.owner.direction);
    default:
      return;
  }
}

void SwordWeaponAlgorithm::OnAttack(const ThrowAttack& attack) {
  if (attack.attackSkill != AttackSkill::Range_Shield) return;
  Node* copy = TakeEffect(attack.attackSkill, FindPool(pool_names::kThorShield), Fallback::Unrecorded);
  Bullet* bullet = copy ? copy->Get<Bullet>() : nullptr;
  // Leaves before the real shield is hidden, so a throw without a usable copy keeps it in view.
  if (!bullet) return;

  PlayerController& opponent = attack.Opponent();
  const Vec3 start = attack.owner.hitPoint->Position();
  // Worked out in the opponent's own space and then turned into a world point, so that "behind"
  // follows the way the opponent faces.
  const Vec3 turn = opponent.GetNode().TransformPoint(opponent.hitPoint->LocalPosition() - kForward * kThrowOvershoot);
  Node* shield = &attack.weaponObj;
  shield->SetActive(false);
  DressAsShield(*copy, attack);
  ShowAt(TakeCopy(pool_names::kShieldImpact), start);
  ShowAt(copy, start);

  // The first callback shows the real shield again and the second plays the hit sound. The shield
  // stays hidden until the first one runs.
  bullet->FireBoomerang({.tagCollide = opponent.GetNode().tag, .isBoomerangReturn = true}, start, turn,
                        attack.timeThrowWeapon, false, {shield, [shield] { shield->SetActive(true); }},
                        {bullet, [] { GameEvent::OnPlayOnShotSound(SoundEvent::Sword_Shield_HitShield); }});
  bullet->SetIntendedFighter(&opponent);
}

void SwordWeaponAlgorithm::ReleaseBullet(Node& parent) {
  if (muzzlePoint) muzzlePoint->SetActive(false);
  // The impact node can be unset while the muzzle is not, since an attack that comes as a
  // WeaponAttack stores the muzzle alone.
  if (!impact) return;
  impact->SetActive(false);
  // Takes the node back from the opponent, where Glow may have hung it.
  impact->SetParent(&parent);
}

void SwordWeaponAlgorithm::HideEffect() { Remove(); }

void SwordWeaponAlgorithm::Glow(const ImpactAttack& attack) {
  attack.muzzlePoint.SetActive(true);
  // Hung on the opponent so that the glow goes along with it until ReleaseBullet gives the node
  // another parent.
  attack.impact.SetParent(&attack.Opponent().GetNode());
  ShowAt(&attack.impact, InFrontOf(attack.Opponent(), kGlowHeight));
}

void SwordWeaponAlgorithm::Stab(const ImpactAttack& attack) {
  attack.muzzlePoint.SetActive(true);
  ShowUnder(TakeEffect(attack.attackSkill, OwnPool(kStab), Fallback::OneAtATime), attack.muzzlePoint);
}

void SwordWeaponAlgorithm::Slash(const ImpactAttack& attack) {
  const EffectWeaponPosition* pose = attack.exaclyEffectPositon;
  // Without a pose there is no place for the slash, so nothing is shown. The pose is relative to
  // the owner's node.
  if (!pose) return;
  ShowUnder(TakeEffect(attack.attackSkill, OwnPool(kSlash)), attack.owner.GetNode(), pose->position, pose->rotation);
}

}  // namespace game
