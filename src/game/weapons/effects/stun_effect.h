#pragma once

#include "game/prelude.h"

namespace game {

// The stars over a stunned fighter: they spin, and follow it along the duel's line.
class StunEffect final : public Component {
 public:
  FIELDS(rotateVector, target)

  Ref<Node> target;

 private:
  void Update() override;

  // Degrees a second.
  Vec3 rotateVector{};
};

}  // namespace game
