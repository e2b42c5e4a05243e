/*
 * Shows the arrows in the archer's hand while a shot is prepared, then looses them by skill. Nock
 * places a pooled arrow at the muzzle and Loose fires it in a role, so that a shot of several
 * arrows has one real one. Rain goes its own way: its single arrow brings on the shower when its
 * callback runs.
 */
#include "game/weapons/algorithms/bow_weapon_alglothirm.h"

#include "game/combat/fighter/player_controller.h"
#include "game/weapons/effects/hit_fx_manager.h"
#include "game/weapons/effects/pool_names.h"
#include "game/weapons/effects/pooled_effects.h"
#include "game/weapons/gear/special_equipment.h"
#include "game/weapons/projectiles/bullet.h"

namespace game {
namespace {

const Vec3 kInHandEuler{0, 0, 180};
const Vec3 kScaleOriginal{0.6f};
constexpr float kArrowSpeed = 3;
constexpr float kPiercingGap = 0.115f;
constexpr float kVolleyAngles[] = {60, 30, 0, -30, -60};

}  // namespace

void BowWeaponAlglothirm::OnPrepare(AttackSkill attackSkill, Node& /*muzzlePoint*/, Node* /*impact*/,
                                    PlayerController& owner) {
  if (!specialEquip) return;
  // A skill that is none of these three leaves the arrangement as it was last set up.
  if (attackSkill == AttackSkill::Range_Arrow) specialEquip->SetUp(Arrow::kSingle);
  if (attackSkill == AttackSkill::Range_Piercing_Arrow) specialEquip->SetUp(Arrow::kRow);
  if (attackSkill == AttackSkill::Range_Volley_Arrow) specialEquip->SetUp(Arrow::kFan);
  ShowUnder(specialEquip->trans, *owner.spineRightHand, kZero, kInHandEuler);
  // HideEffect hides the arrows by scaling them to zero, so the scale has to be restored at each
  // preparation.
  specialEquip->trans->SetLocalScale(kScaleOriginal);
}

void BowWeaponAlglothirm::OnAttack(const ImpactAttack& attack) {
  const PlayerController& opponent = attack.Opponent();
  const Vec3 line = opponent.GetNode().Position() - attack.owner.GetNode().Position();
  switch (attack.attackSkill) {
    case AttackSkill::Range_Arrow:
      return Loose(Nock(attack, line), attack);
    case AttackSkill::Range_Piercing_Arrow:
      return ShootPiercing(attack, line);
    case AttackSkill::Range_Volley_Arrow:
      return ShootVolley(attack, line);
    case AttackSkill::Range_Air_Arrow: {
      // Aims at the hit point's height but at the x of the opponent's own node: with the hit point
      // at (3.2, 1.5, 0) and the node at x = 3, the mark is (3, 1.5, 0).
      Vec3 mark = opponent.hitPoint->Position();
      mark.x = opponent.GetNode().Position().x;
      return Loose(Nock(attack, mark - attack.muzzlePoint.Position()), attack);
    }
    case AttackSkill::Range_Rain_Arrow:
      return ShootRain(attack);
    default:
      return;
  }
}

void BowWeaponAlglothirm::HideEffect() {
  if (specialEquip) specialEquip->trans->SetLocalScale(kZero);
}

Bullet* BowWeaponAlglothirm::Nock(const ImpactAttack& attack, Vec3 direction, float lift) {
  Replay(attack.impact);
  return ShowProjectile(attack.attackSkill, FindPool(pool_names::kArrowBullet),
                        attack.muzzlePoint.Position() + kUp * lift, direction);
}

void BowWeaponAlglothirm::Loose(Bullet* arrow, const ImpactAttack& attack, Role role) {
  // Set on each shot, also for the real arrow, because a pooled arrow may have been a decoy
  // before.
  if (arrow) arrow->SetIgnoreCollide(role != Role::Real);
  Shoot(arrow, attack.Opponent(),
        {.speed = kArrowSpeed, .isFinishHit = attack.isFinishHit, .isContinueFly = role == Role::DecoyThatFliesOn});
}

void BowWeaponAlglothirm::ShootPiercing(const ImpactAttack& attack, Vec3 line) {
  // Of the three parallel arrows, at 0.115, 0 and -0.115 from the muzzle, the top one is real.
  Loose(Nock(attack, line, kPiercingGap), attack);
  for (const float lift : {0.0f, -kPiercingGap}) Loose(Nock(attack, line, lift), attack, Role::Decoy);
}

void BowWeaponAlglothirm::ShootVolley(const ImpactAttack& attack, Vec3 line) {
  for (const float angle : kVolleyAngles) {
    // Turns the line about the vertical axis. Angle 0 leaves it pointing at the opponent, so that
    // arrow is the real one; the list must keep exactly one 0.
    Loose(Nock(attack, AngleAxis(angle, kUp) * line), attack, angle == 0 ? Role::Real : Role::DecoyThatFliesOn);
  }
}

void BowWeaponAlglothirm::ShootRain(const ImpactAttack& attack) {
  Bullet* arrow = Nock(attack, attack.Barrel());
  if (!arrow) return;
  Node* victim = &attack.Opponent().GetNode();
  // Captures the node and not the attack, which may be gone by then. The position is read when the
  // callback runs, so the rain falls where the opponent is at that moment.
  const auto rain = [victim] {
    HitFxManager::Instance()->ShowMultipleRainArrow(victim->Position(), victim->tag, *victim);
  };
  arrow->FireIgnorePhysic({.direction = arrow->GetNode().Forward(), .speed = kArrowSpeed}, {victim, rain});
}

}  // namespace game
