#pragma once

#include "game/prelude.h"

namespace game {

// Raises `onTick` in its first frame and then every `interval` seconds of game time. Missed ticks are not made up.
class TickTimer : public Component {
 public:
  using TickEvent = Event<>;

  FIELDS(interval)

  // Puts the next tick one interval from now.
  void Restart() { nextTickTime = Time::Now() + interval; }
  [[nodiscard]] double NextTickTime() const { return nextTickTime; }
  void SetNextTickTime(double time) { nextTickTime = time; }

  float interval = 1;
  TickEvent onTick;

 private:
  void OnStart() override { nextTickTime = Time::Now(); }
  void Update() override;

  double nextTickTime = 0;
};

}  // namespace game
