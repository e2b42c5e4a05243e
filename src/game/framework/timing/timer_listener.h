#pragma once

#include "game/framework/singleton/singleton.h"

namespace game {

class Timer;

// Has the saved timers that it is given check for their end, twice a second of game time.
class TimerListener : public SingletonMono<TimerListener> {
 public:
  // Checks the timer at once, unless it is listened to already.
  void Listen(Timer& timer);
  void OnTick();

 private:
  void OnCreate() override;

  std::vector<Ref<Timer>> timers;
};

}  // namespace game
