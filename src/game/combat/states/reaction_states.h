// The behaviours that tell a stick figure when its reactions begin and end.
#pragma once

#include "game/combat/states/fighter_state.h"

namespace game {

// A hit reaction. The turn ends with the reaction that makes those begun equal the hits counted.
class HitState final : public FighterState {
 public:
  FIELDS(typeMove, ignoreHitInscrease, ignoreHitEnd, ignoreRM)

  TypeMove typeMove = TypeMove::Move_Physic;
  bool ignoreHitInscrease = false;
  bool ignoreHitEnd = false;
  // Holds root motion for the length of the reaction.
  bool ignoreRM = false;

 private:
  void Enter() override;
  void Exit(std::span<const Clip> nextClips) override;
};

// A blocked hit: pushes the fighter by `forceBack` every 1/60 s until `timeEndForce`, even beyond the state.
class BlockState final : public FighterState {
 public:
  FIELDS(forceBack, timeEndForce)

  Vec3 forceBack{};
  float timeEndForce = 0;

 private:
  void Enter() override;
  void Update(float time) override;

  bool isEnd = false;
};

// Each entry starts the winner's finishing move.
class StunState final : public FighterState {
 private:
  void Enter() override { fighter->HitStun(true); }
};

class DeadState final : public FighterState {
 public:
  FIELDS(isReview, isStopRM)

  // The death of the shop's dummy, whose end is the end of the preview.
  bool isReview = false;
  bool isStopRM = false;

 private:
  void Enter() override;
  void Exit(std::span<const Clip> nextClips) override;
};

// Holds the fighter in place while it stands, and reports that a forced stop is complete.
class IdleState final : public FighterState {
 private:
  void Enter() override;
  void Exit(std::span<const Clip> nextClips) override;
};

// The revive.
class MoreTurnState final : public FighterState {
 private:
  void Enter() override { fighter->OneMoreTurnActiveEffect(1); }
  void Exit(std::span<const Clip> /*nextClips*/) override { fighter->OneMoreTurnActiveEffect(2); }
};

class TauntState final : public FighterState {
 private:
  void Enter() override { fighter->StopTaunt(); }
};

}  // namespace game
