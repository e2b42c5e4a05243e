// The behaviours of a super boss's animator. Its steps always show, sound and hit, whatever their flags say.
#pragma once

#include "game/combat/fighter/super_boss_controller.h"
#include "game/combat/states/attack_states.h"

namespace game {

// What the boss's attack and its finishing move share.
class SuperBossStepState : public StepState {
 private:
  void Update(float time) final;
  virtual void Strike(const AttackInfoData& step) = 0;
};

// Leaving it for the clip "Idle" releases the combo.
class SuperBossAttackState final : public SuperBossStepState {
 private:
  void Strike(const AttackInfoData& step) override { DealHit(step); }
  void Exit(std::span<const Clip> nextClips) override;
};

// Its last step is the final blow.
class SuperBossFinishState final : public SuperBossStepState {
 private:
  void Strike(const AttackInfoData& step) override { fighter->enemy->FinishHitHandle(&step, IsLast(step), false); }
};

// A hit reaction, which pushes the boss by `forceBack` every 1/60 s until `timeEndForce`.
class SuperBossHitState final : public StateOf<SuperBossController> {
 public:
  FIELDS(forceBack, forceBackup, timeEndForce)

 private:
  void Enter() override;
  void Update(float time) override;
  void Exit(std::span<const Clip> nextClips) override;
  void StopPushing();

  Vec3 forceBack{};
  // In place of `forceBack` when the player stands close.
  Vec3 forceBackup{};
  float timeEndForce = 0;
  bool isPushing = false;
};

class SuperBossStunState final : public StateOf<SuperBossController> {
 private:
  void Enter() override { fighter->HitStun(true); }
};

// Leaving it dissolves the boss.
class SuperBossDeadState final : public StateOf<SuperBossController> {
 private:
  void Exit(std::span<const Clip> /*nextClips*/) override { fighter->DissolveChange(); }
};

}  // namespace game
