#pragma once

#include "game/prelude.h"

namespace game {

// A shove that moves a fighter by the same step every frame, until it is stopped.
class PushBack {
 public:
  // Takes the sign of the steps from the way the animated node is turned.
  void Orient(const Node& animated) { dir = animated.LocalEuler().y < 0 ? 1 : -1; }
  void Set(bool isForce, Vec3 deltaPosition) {
    isForceback = isForce;
    deltaPositionForceback = deltaPosition * static_cast<float>(dir);
  }
  [[nodiscard]] bool IsRunning() const { return isForceback; }
  void Step(Node& fighter) const { fighter.SetPosition(fighter.Position() - deltaPositionForceback); }

 private:
  int dir = -1;
  bool isForceback = false;
  Vec3 deltaPositionForceback{};
};

}  // namespace game
