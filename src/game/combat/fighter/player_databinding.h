#pragma once

#include "game/combat/fighter/push_back.h"
#include "game/data/enums/equipment_enums.h"
#include "game/prelude.h"

namespace engine {
class Animator;
class RigidBody;
struct RootMotion;
}  // namespace engine

namespace game {

class PlayerController;

// Joins a stick figure to its animator: one typed setter for each parameter, and the step that turns each frame's root
// motion into movement along the duel's line. A trigger's setter fires it on true and does nothing on false.
class PlayerDatabinding : public Component {
 public:
  // Whether root motion moves the node itself or drives the rigid body's velocity.
  MEMBER_ENUM(TypeMove, Move_Transform, Move_Physic);

  FIELDS(animator, playerController, rigid, shadow)

  void AfterRead(const Reader& in) const;
  void SetEquipment(EquipmentType value);
  // 0 once the fighter is knocked out, else 1.
  void SetHealth(int value);
  [[nodiscard]] int Health() const;
  void SetVertical(float value);
  // 1 while walking forward, -1 while walking back.
  void SetHorizontal(float value);
  void SetCombo(int value);
  // The attack states granted to the running combo.
  void SetMaxAttack(int value);
  [[nodiscard]] int MaxAttack() const;
  // The reaction to the next hit; 0 for a blocked one.
  void SetHitIndex(int value);
  // The finishing move, from 1.
  void SetFinishHit(int value);
  // Also fires "Dead".
  void SetDeadIndex(int value);
  void SetTauntInDex(int value);
  void SetGuardState(bool value);

  void SetAttack(bool fire);
  void SetCountinousAttack(bool fire);
  void SetHitActive(bool fire);
  void SetDead(bool fire);
  void SetForceStopATK(bool fire);
  void SetStun(bool fire);
  void SetGuard(bool fire);
  void SetPowerUp(bool fire);
  void SetReset(bool fire);
  void SetOneMoreTurn(bool fire);
  // Fires on false too.
  void SetVictory(bool fire);

  // Puts the parameters, the push-back and the holds at rest; `isResetDead` also sends the animator back to idle.
  void ResetAll(bool isResetDead);
  // The same, but the animator leaves its state at once, with no exit calls, and runs again if it was paused.
  void BreakOff();

  [[nodiscard]] TypeMove TYPEMOVE() const { return typeMove; }
  void ChangeMove(TypeMove newTypeMove);
  void SetZPos(float value) { zPos = value; }
  // While it runs, the `PushBack` takes the place of root motion.
  void ForceBack(bool isForce, Vec3 deltaPosition) { pushBack.Set(isForce, deltaPosition); }
  void CancelForceBack(bool ignoreKnockBackWhenBlock) { isCancelForceback = ignoreKnockBackWhenBlock; }
  // Holds the fighter where it is.
  void StopRootMotion(bool isStop) { isForceStopRM = isStop; }
  [[nodiscard]] bool IsRM() const { return isForceStopRM; }
  // Holds it only while the opponent is within its stand-off distance.
  void ActiveCheckStopRM(bool isStop) { isCheckConditionStopRM = isStop; }

  // Show and hide the shadow.
  void Active();
  void DeActive();
  // Switches the animator.
  void Active(bool isActive);

 private:
  void OnCreate() override;
  void StepRootMotion(const RootMotion& motion);
  void Fire(int trigger, bool fire);
  void Move(Vec3 deltaPosition);

  Ref<Animator> animator;
  Ref<PlayerController> playerController;
  Ref<RigidBody> rigid;
  Ref<Node> shadow;

  TypeMove typeMove = TypeMove::Move_Transform;
  // The depth at which the fighter is kept.
  float zPos = 0;
  PushBack pushBack;
  bool isCancelForceback = false;
  bool isForceStopRM = false;
  bool isCheckConditionStopRM = false;
};

}  // namespace game
