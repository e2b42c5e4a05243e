#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

// How a node and all below it are painted.
struct Look {
  Mat4 transform{1};
  float alpha = 1;
  bool grey = false;

  void Move(Vec2 offset);
  void Turn(float degrees);
  void Scale(float factor);
};

// Changes how its node and all below it look. It never touches the node's pose, so it disturbs neither layout, tweens
// nor taps, and any number of effects can share a node.
class UiEffect : public Component {
 public:
  virtual void Apply(Look& look) const = 0;
  // Whether the controls at and below its node ignore the taps they take.
  [[nodiscard]] virtual bool MutesControls() const { return false; }
};

// Confines the painting and the taps of its node and all below it to the node's rectangle.
class Crop final : public Component {};

}  // namespace engine
