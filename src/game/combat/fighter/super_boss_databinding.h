#pragma once

#include "game/combat/fighter/push_back.h"
#include "game/prelude.h"

namespace engine {
class Animator;
struct RootMotion;
}  // namespace engine

namespace game {

class SuperBossController;

// Joins a super boss to its animator, which sits on a child of the boss. The animation never moves the boss: only its
// walks and push-backs do. A trigger's setter fires it on true and does nothing on false.
class SuperBossDatabinding : public Component {
 public:
  FIELDS(animator, bossController, shadow)

  void AfterRead(const Reader& in) const;
  // 1 while walking forward, -1 while walking back.
  void SetMoveSpeed(float value);
  void SetComboMax(int value);
  void SetPlayCombo(int value);
  // Whether the next hit reaction goes without a push-back.
  void SetCancelForceback(bool value);
  [[nodiscard]] bool CancelForceback() const;

  void SetHit(bool fire);
  void SetDeaded(bool fire);
  void SetTaunt(bool fire);
  void SetStun(bool fire);
  void SetFinish(bool fire);

  void ForceBack(bool isForce, Vec3 deltaPosition) { pushBack.Set(isForce, deltaPosition); }
  // Holds the boss where it is.
  void StopRootMotion(bool isStop) { isForceStopRM = isStop; }
  // Holds it only while the player is within its stand-off distance.
  void ActiveCheckStopRM(bool isStop) { isCheckConditionStopRM = isStop; }

  void HideShadow();

 private:
  void OnCreate() override;
  void StepRootMotion(const RootMotion& motion);
  void Fire(int trigger, bool fire);

  Ref<Animator> animator;
  Ref<SuperBossController> bossController;
  Ref<Node> shadow;

  Ref<Node> parentTransform;
  PushBack pushBack;
  bool isForceStopRM = false;
  bool isCheckConditionStopRM = false;
};

}  // namespace game
