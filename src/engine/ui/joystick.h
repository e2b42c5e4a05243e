#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

// An on-screen stick, held by the finger that lands on its node's rectangle.
class Joystick final : public Component {
 public:
  FIELDS(knob)

  // From its centre towards the finger, 1 long at the rim and beyond; zero when it is let go.
  [[nodiscard]] Vec2 Direction() const { return direction; }

  Callback<> onRelease;

 private:
  void Update() override;
  void Lean(Vec2 towards);

  Ref<Node> knob;
  std::optional<int> finger;
  Vec2 direction{};
};

}  // namespace engine
