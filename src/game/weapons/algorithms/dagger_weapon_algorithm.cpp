/*
 * Gives each dagger skill its display: a trail for slashes, a fan of blades for the throw, and an
 * after-image for the ghost moves. The trail stays on until HideEffect ends it, while an
 * after-image gets its fade time when it is made.
 */
#include "game/weapons/algorithms/dagger_weapon_algorithm.h"

#include "game/combat/fighter/player_controller.h"
#include "game/weapons/effects/ghost_effect.h"
#include "game/weapons/effects/hit_fx_manager.h"
#include "game/weapons/strikes/multiple_dagger_strike.h"

namespace game {
namespace {

constexpr Color kGhostColor{1, 0.92f, 0.016f, 1};
constexpr float kGhostFresnel = 0.8f;
constexpr float kGhostFresnelColor = 1.2f;
constexpr float kGhostAlpha = 0.8f;
constexpr float kGhostFadeTime = 1.5f;
constexpr float kGhostStabDistance = 2;

void LeaveGhost(PlayerController& owner) {
  // A fighter without a ghost effect simply leaves no after-image.
  if (GhostEffect* ghosts = owner.GetGhostEffect()) {
    ghosts->CreateGhostEffectObject(kGhostColor, kGhostFresnel, kGhostFresnelColor, kGhostAlpha, kGhostFadeTime, 0);
  }
}

// The fighter is away only for the snapshot: what shows beside the opponent is the after-image.
void GhostStab(PlayerController& owner, const Node& victim) {
  owner.StopRM();
  Node& body = owner.GetNode();
  const Vec3 stand = body.Position();
  // With the victim at x = 5, an owner whose direction is RIGHT is copied at 3, and one whose
  // direction is LEFT at 7.
  const float offset = owner.direction == DirectionCharacter::RIGHT ? -kGhostStabDistance : kGhostStabDistance;
  body.SetPosition(victim.Position() + kRight * offset);
  LeaveGhost(owner);
  // Put back within the same call, so the move to the victim does not last beyond it.
  body.SetPosition(stand);
}

void ThrowFan(const ImpactAttack& attack) {
  attack.SetHitPointColliders(false);
  PlayerController& opponent = attack.Opponent();
  // Only TOP gives a vertical fan; the other directions share the horizontal one.
  const bool isUpright = attack.attackDirection == AttackDirection::TOP;
  HitFxManager::Instance()->ShowMultipleDaggerStrike(attack.owner.spineLeftHand->Position(), opponent,
                                                     opponent.GetNode().tag,
                                                     isUpright ? DaggerFanAxis::Vertical : DaggerFanAxis::Horizontal);
}

}  // namespace

void DaggerWeaponAlgorithm::OnAttack(const ImpactAttack& attack) {
  switch (attack.attackSkill) {
    case AttackSkill::Melee_Slash:
      return SetTrail(true);
    case AttackSkill::Range_Shuriken:
      return ThrowFan(attack);
    case AttackSkill::Melee_GhostMovementSlash:
      return GhostSlash(attack.owner);
    case AttackSkill::Melee_GhostMovementStab:
      return GhostStab(attack.owner, attack.Opponent().GetNode());
    default:
      return;
  }
}

void DaggerWeaponAlgorithm::HideEffect() { SetTrail(false); }

void DaggerWeaponAlgorithm::GhostSlash(PlayerController& owner) {
  // Taken first, so the after-image is made before the controller is disabled and the collider
  // becomes a trigger. HideEffect ends the trail but does not touch those two settings.
  LeaveGhost(owner);
  SetTrail(true);
  owner.characterController->SetEnabled(false);
  owner.collide->isTrigger = true;
}

}  // namespace game
