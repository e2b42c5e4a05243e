// Behaviours that drive a parameter of any animator. Only content names them.
#include "engine/animation/animator.h"
#include "engine/content/polymorphic.h"
#include "game/prelude.h"

namespace game {
namespace {

// Holds a boolean at the opposite of `status` for the whole stay.
class BoolOperator2 final : public StateBehaviour {
 public:
  FIELDS(boolName, status)

  void OnStateEnter(Animator& animator, const StateInfo& state) override { OnStateUpdate(animator, state); }
  void OnStateUpdate(Animator& animator, const StateInfo& /*state*/) override {
    animator.SetBool(Animator::IdOf(boolName), !status);
  }

 private:
  std::string boolName;
  bool status = false;
};

// Counts the game time spent in the state into a float, which is 0 outside it.
class ResetTimer final : public StateBehaviour {
 public:
  FIELDS(timerName)

  void OnStateUpdate(Animator& animator, const StateInfo& /*state*/) override { Set(animator, time + Time::Delta()); }
  void OnStateExit(Animator& animator, const StateInfo& /*state*/) override { Set(animator, 0); }

 private:
  void Set(Animator& animator, float seconds) {
    time = seconds;
    animator.SetFloat(Animator::IdOf(timerName), time);
  }

  std::string timerName;
  float time = 0;
};

}  // namespace

REGISTER_TYPE(StateBehaviour, BoolOperator2);
REGISTER_TYPE(StateBehaviour, ResetTimer);

}  // namespace game
