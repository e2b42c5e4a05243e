#pragma once

#include "engine/audio/haptics.h"
#include "engine/core/date_time.h"
#include "game/prelude.h"

namespace game {

// Fires one kind of haptic, at most once in `interval` seconds.
class HapticSource : public Component {
 public:
  FIELDS(type, interval)

  void DoHaptic();

 private:
  HapticType type = HapticType::Selection;
  float interval = 1;
  DateTime lastTime;
};

}  // namespace game
