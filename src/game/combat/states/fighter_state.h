#pragma once

#include "engine/animation/animator.h"
#include "game/combat/fighter/player_controller.h"

namespace game {

// A behaviour of an animator state that acts on the animator's fighter, which is a `Fighter`.
template <class Fighter>
class StateOf : public StateBehaviour {
 public:
  void OnStateEnter(Animator& animator, const StateInfo& /*state*/) final {
    if (!fighter) fighter = animator.GetNode().GetInParents<Fighter>();
    Enter();
  }
  void OnStateUpdate(Animator& /*animator*/, const StateInfo& state) final { Update(state.normalizedTime); }
  void OnStateExit(Animator& animator, const StateInfo& state) final { Exit(animator.NextClips(state.layer)); }

 protected:
  virtual void Enter() {}
  virtual void Update(float /*time*/) {}
  // `nextClips` are those of the state that follows.
  virtual void Exit(std::span<const Clip> /*nextClips*/) {}

  Ref<Fighter> fighter;
};

using FighterState = StateOf<PlayerController>;
using TypeMove = PlayerDatabinding::TypeMove;

}  // namespace game
