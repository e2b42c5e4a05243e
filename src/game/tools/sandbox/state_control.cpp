/*
 * Turns the entry into an animator state into changes on the fighter: idle schedules a walk back,
 * a hit state clears the reaction, and a combo state announces its number of hits. Each entry also
 * clears the combo number and the weapon's glow.
 */
#include "game/tools/sandbox/state_control.h"

#include "engine/animation/animator.h"
#include "engine/content/polymorphic.h"
#include "game/tools/sandbox/player_control.h"

namespace game::sandbox {
namespace {

constexpr float kPauseAfterBeating = 1;
constexpr float kPauseAfterCombo = 0.5f;

void SendBack(PlayerControl& fighter) {
  // Tested first, so a fighter with both flags set takes the walk that resets its hit counters.
  if (fighter.isHitting) {
    DelayedCall(kPauseAfterBeating, {&fighter, &PlayerControl::MoveToPoint});
  } else if (fighter.isCombo) {
    DelayedCall(kPauseAfterCombo, {&fighter, &PlayerControl::BackToPoint});
  }
}

}  // namespace

REGISTER_TYPE(StateBehaviour, StateControl);

void StateControl::OnStateEnter(Animator& animator, const StateInfo& /*state*/) {
  if (!playerControl) playerControl = animator.GetNode().Get<PlayerControl>();
  PlayerControl& fighter = *playerControl;
  switch (stateAnimation) {
    case StateAnimation::IDLE:
      SendBack(fighter);
      break;
    case StateAnimation::HIT:
      fighter.SetHitted(0);
      break;
    case StateAnimation::COMBO:
      // Written to the opponent, since its HitHandle does the counting.
      fighter.enemyTarget->totalHit = totalCombo;
      break;
  }
  fighter.SetCombo(0);
  fighter.HideMainWeaponPower();
}

}  // namespace game::sandbox
