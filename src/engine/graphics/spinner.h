#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

// Idle motion for props and effects: turns its node about its own axes, and sways it to and fro.
class Spinner : public Component {
 public:
  Vec3 turn = kZero;  // Degrees a second.
  Vec3 bob = kZero;   // The farthest it sways.
  float period = 3;
  FIELDS(turn, bob, period)

 private:
  void Update() override;

  float phase = 0;
};

}  // namespace engine
