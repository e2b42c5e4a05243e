#pragma once

#include "game/prelude.h"

namespace game {

inline constexpr float kFullTurn = 360;

// Turns the node about z through every degree up to `angle`, in real time, at an average of `degreesPerSecond`.
inline Tween TurnWheel(Node& wheel, float angle, float degreesPerSecond) {
  const float seconds = std::abs(angle - wheel.LocalEuler().z) / degreesPerSecond;
  return TweenLocalRotate(wheel, {0, 0, angle}, seconds, Turn::Full).SetEase(Ease::InOutExpo).InRealTime();
}

}  // namespace game
