/*
 * Passes the boss's state on to its animator as parameters and applies push-backs to the boss's
 * node. ForceBack sets a push-back up, and the animator's root motion callback then advances it
 * step by step. Two independent holds can suspend those steps: one without condition, one that
 * depends on the distance to the player.
 */
#include "game/combat/fighter/super_boss_databinding.h"

#include "engine/animation/animator.h"
#include "engine/content/unset_reference.h"
#include "engine/scene/registry.h"
#include "game/combat/fighter/super_boss_controller.h"

namespace game {
namespace {

// These names have to match the parameters of the animator, which is addressed by the ids made
// from them.
constexpr int Hash_MoveSpeed = Animator::IdOf("MoveSpeed");
constexpr int Hash_Hit = Animator::IdOf("Hit");
constexpr int Hash_ComboMax = Animator::IdOf("ComboMax");
constexpr int Hash_PlayCombo = Animator::IdOf("PlayCombo");
constexpr int Hash_Dead = Animator::IdOf("Dead");
constexpr int Hash_Taunt = Animator::IdOf("Taunt");
constexpr int Hash_Stun = Animator::IdOf("Stun");
constexpr int Hash_Finish = Animator::IdOf("Finish");
constexpr int Hash_CancelForceback = Animator::IdOf("CancelForceback");

}  // namespace

REGISTER_COMPONENT(SuperBossDatabinding);

// The methods below use all three references without a null check, so each has to be set.
void SuperBossDatabinding::AfterRead(const Reader& in) const { UnsetReference::Refuse(*this, in); }

void SuperBossDatabinding::SetMoveSpeed(float value) { animator->SetFloat(Hash_MoveSpeed, value); }
void SuperBossDatabinding::SetComboMax(int value) { animator->SetInteger(Hash_ComboMax, value); }
void SuperBossDatabinding::SetPlayCombo(int value) { animator->SetInteger(Hash_PlayCombo, value); }
void SuperBossDatabinding::SetCancelForceback(bool value) { animator->SetBool(Hash_CancelForceback, value); }
bool SuperBossDatabinding::CancelForceback() const { return animator->GetBool(Hash_CancelForceback); }

void SuperBossDatabinding::SetHit(bool fire) { Fire(Hash_Hit, fire); }
void SuperBossDatabinding::SetDeaded(bool fire) { Fire(Hash_Dead, fire); }
void SuperBossDatabinding::SetTaunt(bool fire) { Fire(Hash_Taunt, fire); }
void SuperBossDatabinding::SetStun(bool fire) { Fire(Hash_Stun, fire); }
void SuperBossDatabinding::SetFinish(bool fire) { Fire(Hash_Finish, fire); }

// Passing false does not take back a trigger that was already raised.
void SuperBossDatabinding::Fire(int trigger, bool fire) {
  if (fire) animator->SetTrigger(trigger);
}

void SuperBossDatabinding::HideShadow() { shadow->SetActive(false); }

void SuperBossDatabinding::OnCreate() {
  // Set before the callback is hooked up, because StepRootMotion moves this node.
  parentTransform = GetNode().Parent();
  animator->onRootMotion = {this, &SuperBossDatabinding::StepRootMotion};
}

void SuperBossDatabinding::StepRootMotion(const RootMotion& motion) {
  // Outside a push-back the animation's motion is dropped, its rotation included.
  if (!pushBack.IsRunning()) return;
  if (isForceStopRM || (isCheckConditionStopRM && bossController->IsInOffsetXDistance())) return;
  pushBack.Step(*parentTransform);
  // Only the turn comes from the animation; the distance comes from pushBack.
  parentTransform->SetForward(motion.deltaRotation * parentTransform->Forward());
}

}  // namespace game
