#pragma once

#include "engine/core/enum.h"

namespace engine {

ENUM(HapticType, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, None);

// The device's vibration motor. A host without one provides none, or ignores every request.
class Haptics {
 public:
  virtual ~Haptics() = default;

  virtual void Play(HapticType type) = 0;
  // One plain buzz.
  virtual void Vibrate() = 0;
};

}  // namespace engine
