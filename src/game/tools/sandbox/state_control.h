#pragma once

#include "engine/animation/state_behaviour.h"
#include "game/prelude.h"

namespace game::sandbox {

class PlayerControl;

ENUM(StateAnimation, IDLE, HIT, COMBO);

// Tells a sandbox fighter what kind of state it has entered, and sends it back to its place once a combo is over.
class StateControl final : public StateBehaviour {
 public:
  FIELDS(stateAnimation, totalCombo)

  void OnStateEnter(Animator& animator, const StateInfo& state) override;

 private:
  StateAnimation stateAnimation = StateAnimation::IDLE;
  // How many hits the combo that begins here lands.
  int totalCombo = 0;
  Ref<PlayerControl> playerControl;
};

}  // namespace game::sandbox
