#pragma once

namespace engine {

class Animator;

struct StateInfo {
  // How far the state's clip has played: 0 at its start, 1 after one pass, and growing on from there.
  float normalizedTime = 0;
  int layer = 0;
};

// Code that runs with a state of an animator graph. Each animator has its own copy, which lives as long as it does.
// Register a type with `REGISTER_TYPE(StateBehaviour, Type)` from "engine/content/polymorphic.h".
class StateBehaviour {
 public:
  virtual ~StateBehaviour() = default;

  virtual void OnStateEnter(Animator& /*animator*/, const StateInfo& /*state*/) {}
  // Every frame of the stay but the one that began it.
  virtual void OnStateUpdate(Animator& /*animator*/, const StateInfo& /*state*/) {}
  // Not called when the animator is reset or deactivated.
  virtual void OnStateExit(Animator& /*animator*/, const StateInfo& /*state*/) {}
};

}  // namespace engine
