/*
 * Feeds a fighter's animator and turns its root motion into movement. The setters write parameters
 * by id, and the triggers go through Fire. OnCreate hooks StepRootMotion to the animator; each
 * step places the shadow, stops if a hold applies, and otherwise lets Move shift the fighter
 * before the depth is put back to zPos. PlayerController sets the hold flags between steps, and
 * ResetAll clears them along with the push-back and most parameters.
 */
#include "game/combat/fighter/player_databinding.h"

#include "engine/animation/animator.h"
#include "engine/content/unset_reference.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/registry.h"
#include "game/combat/fighter/player_controller.h"

namespace game {
namespace {

// The ids are made from the strings at compile time, so it is the string that must match the
// animator's parameter. Hash_ContinuosAttack, for one, stands for "ContinuousAttack".
constexpr int Hash_Equipment = Animator::IdOf("Equipment");
constexpr int Hash_Vertical = Animator::IdOf("Vertical");
constexpr int Hash_Horizontal = Animator::IdOf("Horizontal");
constexpr int Hash_Combo = Animator::IdOf("Combo");
constexpr int Hash_Attack = Animator::IdOf("Attack");
constexpr int Hash_ContinuosAttack = Animator::IdOf("ContinuousAttack");
constexpr int Hash_Hit = Animator::IdOf("Hit");
constexpr int Hash_HitIndex = Animator::IdOf("HitIndex");
constexpr int Hash_MaxAttack = Animator::IdOf("MaxAttack");
constexpr int Hash_Dead = Animator::IdOf("Dead");
constexpr int Hash_ForceStopATK = Animator::IdOf("ForceStopATK");
constexpr int Hash_FinishHit = Animator::IdOf("FinishHit");
constexpr int Hash_Stun = Animator::IdOf("Stun");
constexpr int Hash_Guard = Animator::IdOf("Guard");
constexpr int Hash_GuardState = Animator::IdOf("GuardState");
constexpr int Hash_PowerUp = Animator::IdOf("PowerUp");
constexpr int Hash_Reset = Animator::IdOf("Reset");
constexpr int Hash_OneMoreTurn = Animator::IdOf("OneMoreTurn");
constexpr int Hash_DeadIndex = Animator::IdOf("DeadIndex");
constexpr int Hash_Taunt = Animator::IdOf("Taunt");
constexpr int Hash_Victory = Animator::IdOf("Victory");
constexpr int Hash_Health = Animator::IdOf("Health");

constexpr float kShadowHeight = 0.22f;
// How fast the body's velocity follows the animation's, per second.
constexpr float kVelocityFollowRate = 20;

}  // namespace

REGISTER_COMPONENT(PlayerDatabinding);

// Turns down data with unset references, which is why the methods below use the animator, body and
// shadow without null checks.
void PlayerDatabinding::AfterRead(const Reader& in) const { UnsetReference::Refuse(*this, in); }

void PlayerDatabinding::SetEquipment(EquipmentType value) { animator->SetInteger(Hash_Equipment, ToInt(value)); }
void PlayerDatabinding::SetHealth(int value) { animator->SetInteger(Hash_Health, value); }
int PlayerDatabinding::Health() const { return animator->GetInteger(Hash_Health); }
void PlayerDatabinding::SetVertical(float value) { animator->SetFloat(Hash_Vertical, value); }
void PlayerDatabinding::SetHorizontal(float value) { animator->SetFloat(Hash_Horizontal, value); }
void PlayerDatabinding::SetCombo(int value) { animator->SetInteger(Hash_Combo, value); }
void PlayerDatabinding::SetMaxAttack(int value) { animator->SetInteger(Hash_MaxAttack, value); }
int PlayerDatabinding::MaxAttack() const { return animator->GetInteger(Hash_MaxAttack); }
void PlayerDatabinding::SetHitIndex(int value) { animator->SetInteger(Hash_HitIndex, value); }
void PlayerDatabinding::SetFinishHit(int value) { animator->SetInteger(Hash_FinishHit, value); }
void PlayerDatabinding::SetTauntInDex(int value) { animator->SetInteger(Hash_Taunt, value); }
void PlayerDatabinding::SetGuardState(bool value) { animator->SetBool(Hash_GuardState, value); }

void PlayerDatabinding::SetDeadIndex(int value) {
  // The index is written before the trigger fires, so the animator already has it when it reacts
  // to Dead.
  animator->SetInteger(Hash_DeadIndex, value);
  SetDead(true);
}

void PlayerDatabinding::SetAttack(bool fire) { Fire(Hash_Attack, fire); }
void PlayerDatabinding::SetCountinousAttack(bool fire) { Fire(Hash_ContinuosAttack, fire); }
void PlayerDatabinding::SetHitActive(bool fire) { Fire(Hash_Hit, fire); }
void PlayerDatabinding::SetDead(bool fire) { Fire(Hash_Dead, fire); }
void PlayerDatabinding::SetForceStopATK(bool fire) { Fire(Hash_ForceStopATK, fire); }
void PlayerDatabinding::SetStun(bool fire) { Fire(Hash_Stun, fire); }
void PlayerDatabinding::SetGuard(bool fire) { Fire(Hash_Guard, fire); }
void PlayerDatabinding::SetPowerUp(bool fire) { Fire(Hash_PowerUp, fire); }
void PlayerDatabinding::SetReset(bool fire) { Fire(Hash_Reset, fire); }
void PlayerDatabinding::SetOneMoreTurn(bool fire) { Fire(Hash_OneMoreTurn, fire); }
void PlayerDatabinding::SetVictory(bool /*fire*/) { Fire(Hash_Victory, true); }

void PlayerDatabinding::Fire(int trigger, bool fire) {
  if (fire) animator->SetTrigger(trigger);
}

void PlayerDatabinding::ResetAll(bool isResetDead) {
  // Also zeroes the body's velocity, so no speed from physics movement is left over.
  ChangeMove(TypeMove::Move_Transform);
  ForceBack(false, kZero);
  isCancelForceback = false;
  isForceStopRM = false;
  isCheckConditionStopRM = false;

  SetMaxAttack(0);
  SetHitIndex(0);
  SetFinishHit(0);
  SetGuardState(false);
  SetHorizontal(0);
  SetVertical(0);
  // This fires Dead as a side effect, so the ResetTrigger below must stay after it, or a reset
  // would knock the fighter down.
  SetDeadIndex(0);
  SetHealth(1);
  SetReset(isResetDead);
  animator->ResetTrigger(Hash_Dead);
  // A follow-up attack asked for before the reset must not start after it. The other triggers keep
  // their state, and PlayerController::ForceResetAnimAttack relies on that for ForceStopATK.
  animator->ResetTrigger(Hash_ContinuosAttack);
}

void PlayerDatabinding::BreakOff() {
  ResetAll(false);
  animator->Reset();
  Active(true);
}

void PlayerDatabinding::ChangeMove(TypeMove newTypeMove) {
  typeMove = newTypeMove;
  // From here on the node is moved directly, and a leftover velocity would go on carrying the body
  // as well.
  if (typeMove == TypeMove::Move_Transform) rigid->SetVelocity(kZero);
}

void PlayerDatabinding::Active() {
  // Off the fighter's node, the shadow no longer follows its turns or its height; StepRootMotion
  // places it from then on.
  shadow->SetParent(nullptr);
  shadow->SetActive(true);
  shadow->SetPosition(GetNode().Position());
}

void PlayerDatabinding::DeActive() { shadow->SetActive(false); }

void PlayerDatabinding::Active(bool isActive) { animator->SetEnabled(isActive); }

void PlayerDatabinding::OnCreate() {
  // Health 0 means knocked out, so a new fighter has to start at 1.
  SetHealth(1);
  animator->onRootMotion = {this, &PlayerDatabinding::StepRootMotion};
}

void PlayerDatabinding::StepRootMotion(const RootMotion& motion) {
  Node& fighter = GetNode();
  // Comes before the early returns, so the shadow is placed on held and paused frames too. It
  // takes x and z from the fighter and keeps its own height.
  shadow->SetPosition({fighter.Position().x, kShadowHeight, fighter.Position().z});
  // No time has passed, and Move would divide by zero in physics mode.
  if (Time::Delta() == 0) return;
  // A held body must not coast on what is left of its last step.
  if (isForceStopRM || (isCheckConditionStopRM && playerController->IsInOffsetXDistance())) {
    // Returning here also skips the push-back, the turn and the depth, so a hold outranks a shove.
    return rigid->SetVelocity(kZero);
  }

  Move(motion.deltaPosition);
  if (motion.deltaRotation != kNoRotation) fighter.SetForward(motion.deltaRotation * fighter.Forward());
  // Root motion or a push-back may have carried the fighter off the duel's line, so the depth is
  // restored after both.
  fighter.SetPosition({fighter.Position().x, fighter.Position().y, zPos});
}

void PlayerDatabinding::Move(Vec3 deltaPosition) {
  if (pushBack.IsRunning()) {
    // A cancelled push-back still counts as running, so it keeps root motion out and the fighter
    // stays where it is.
    if (!isCancelForceback) pushBack.Step(GetNode());
  } else if (typeMove == TypeMove::Move_Physic) {
    // Dividing by the frame time turns the step into a speed, and the body closes part of the gap
    // each frame. At 1/60 s that part is 20/60, a third: a step of 0.05 units means 3 units a
    // second, so a body at rest gets 1, then about 1.67.
    rigid->SetVelocity(Lerp(rigid->Velocity(), deltaPosition / Time::Delta(), Time::Delta() * kVelocityFollowRate));
  } else {
    GetNode().SetPosition(GetNode().Position() + deltaPosition);
  }
}

}  // namespace game
