/*
 * Turns the gauntlet's skills into pooled effects and a two-step hold on the opponent. OnPrepare
 * hides the owner and books its return, and OnAttack picks the blow by skill. Melee_Grab hangs the
 * opponent from the owner's right hand, and Melee_Grab_END detaches it, turns it upright and shows
 * a blast, so a grab has to be followed by its end for the opponent to be let go.
 */
#include "game/weapons/algorithms/gauntlet_weapon_alglothirm.h"

#include "game/combat/arena/config_map.h"
#include "game/combat/fighter/player_controller.h"
#include "game/weapons/effects/pool_names.h"
#include "game/weapons/effects/pooled_effects.h"

namespace game {
namespace {

constexpr float kLightJumpTime = 0.2f;
constexpr float kEdgeMargin = 1;
const Vec3 kCarryPosition{1, 1, 0};

bool IsNearRightEdge(const PlayerController& fighter) {
  return fighter.direction == DirectionCharacter::RIGHT &&
         ConfigMap::Instance()->collideRight->Position().x >= fighter.offsetObject->Position().x - kEdgeMargin;
}

void PickUp(PlayerController& owner, PlayerController& victim) {
  if (IsNearRightEdge(owner)) owner.StopRM();
  victim.GrabActiveSkill(true);
  victim.GetNode().SetParent(owner.spineRightHand);
  // Set after the parent, so that the offset is measured from the hand and not in the world.
  victim.GetNode().SetLocalPosition(kCarryPosition);
}

void PutDown(const PlayerController& owner, PlayerController& victim) {
  Node& body = victim.GetNode();
  const Vec3 stand = owner.GetNode().Position();
  // Detached before it is placed, so that the pose below no longer hangs on the hand. The x comes
  // from the owner's offsetObject, the height and depth from the owner's node.
  body.SetParent(nullptr);
  body.SetPosition({owner.offsetObject->Position().x, stand.y, stand.z});
  body.SetEuler({0, victim.direction == DirectionCharacter::LEFT ? 90 : -90, 0});
  victim.GrabActiveSkill(false);
}

}  // namespace

void GauntletWeaponAlglothirm::OnPrepare(AttackSkill /*attackSkill*/, Node& /*muzzlePoint*/, Node* /*impact*/,
                                         PlayerController& owner) {
  owner.ActiveRender(false);
  ShowAt(TakeCopy(pool_names::kLightJump), owner.hitPoint->Position(), owner.GetNode().Forward());
  // Captures the fighter and not the weapon, as it runs 0.2 seconds after this method has
  // returned.
  const auto reappear = [fighter = &owner] {
    fighter->ActiveRender(true);
    fighter->ContinueAnim();
  };
  owner.After(kLightJumpTime, reappear);
}

void GauntletWeaponAlglothirm::OnAttack(const ImpactAttack& attack) {
  switch (attack.attackSkill) {
    case AttackSkill::Melee_Ground_Crack:
      return CrackGround(attack);
    case AttackSkill::Melee_Punch:
      return Punch(attack, kPunch);
    case AttackSkill::Melee_Punch_Simple:
      attack.SetHitPointColliders(false);
      return Punch(attack, kSimplePunch);
    case AttackSkill::Melee_Grab:
      // Slam makes the same test before PutDown, so an opponent that was not picked up is not
      // moved either, though the blast still shows.
      if (attack.Opponent().IsNormalCharacter()) PickUp(attack.owner, attack.Opponent());
      return;
    case AttackSkill::Melee_Grab_END:
      return Slam(attack);
    default:
      return;
  }
}

void GauntletWeaponAlglothirm::Punch(const ImpactAttack& attack, Slot slot) {
  ShowAt(TakeEffect(attack.attackSkill, OwnPool(slot)), attack.muzzlePoint.Position(), -attack.Barrel());
}

void GauntletWeaponAlglothirm::CrackGround(const ImpactAttack& attack) {
  Punch(attack, kPunch);
  // Joins the punch effect, but at the height of the owner's node rather than that of the muzzle
  // point.
  ShowAt(TakeEffect(attack.attackSkill, FindPool(pool_names::kMeleeGroundCrack)),
         AtHeight(attack.muzzlePoint.Position(), attack.owner.GetNode().Position().y));
}

void GauntletWeaponAlglothirm::Slam(const ImpactAttack& attack) {
  if (attack.Opponent().IsNormalCharacter()) PutDown(attack.owner, attack.Opponent());
  ShowAt(TakeEffect(attack.attackSkill, FindPool(pool_names::kNukeFireExplosion)),
         AtHeight(attack.owner.spineLeftHand->Position(), kFloorHeight));
}

}  // namespace game
