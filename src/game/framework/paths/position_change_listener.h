#pragma once

#include "game/prelude.h"

namespace game {

// Calls `OnChanged` after each frame in which its node has moved, and after its first.
class PositionChangeListener : public Component {
 public:
  FIELDS(MaxDistanceChanged)

  float MaxDistanceChanged = 1;
  Callback<> OnChanged;

 private:
  void LateUpdate() override;

  std::optional<Vec3> lastPosition;
};

}  // namespace game
