#pragma once

#include "game/prelude.h"

namespace game {

// A shove that moves a fighter at an even speed until it is stopped.
class PushBack {
 public:
  // `deltaPosition` is the way it goes in 1/60 s, in the world: which way the fighter faces does not matter.
  void Set(bool isForce, Vec3 deltaPosition) {
    isForceback = isForce;
    velocity = deltaPosition * kStepsPerSecond;
  }
  [[nodiscard]] bool IsRunning() const { return isForceback; }
  void Step(Node& fighter) const { fighter.SetPosition(fighter.Position() + velocity * Time::Delta()); }

 private:
  static constexpr float kStepsPerSecond = 60;

  bool isForceback = false;
  Vec3 velocity{};
};

}  // namespace game
