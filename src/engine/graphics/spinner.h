#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

// Idle motion for props and effects: turns its node about its own axes, and sways it to and fro.
class Spinner : public Component {
 public:
  Vec3 axis = kZero;         // Degrees a second.
  Vec3 axisPadding = kZero;  // How far each copy's speed may differ from that, either way.
  Vec3 bob = kZero;          // The farthest it sways.
  float period = 3;
  FIELDS(axis, axisPadding, bob, period)

 private:
  void OnCreate() override;
  void Update() override;

  Vec3 speed = kZero;
  float phase = 0;
};

}  // namespace engine
