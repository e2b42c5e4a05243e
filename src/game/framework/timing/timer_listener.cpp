/*
 * Polls the timers handed to it: a tick timer added to its own node on creation calls back every
 * half second, and each call has the timers that still exist check whether they have ended.
 */
#include "game/framework/timing/timer_listener.h"

#include "engine/scene/registry.h"
#include "game/data/save/user_timer.h"
#include "game/framework/timing/tick_timer.h"

namespace game {

REGISTER_COMPONENT(TimerListener);

void TimerListener::Listen(Timer& timer) {
  // A second entry would have the timer checked twice per tick.
  if (std::find(timers.begin(), timers.end(), &timer) != timers.end()) return;
  timer.CheckEnd();
  timers.emplace_back(&timer);
}

void TimerListener::OnTick() {
  // A timer's end may have another one listened to.
  for (const Ref<Timer>& timer : std::vector(timers)) {
    if (timer) timer->CheckEnd();
  }
}

void TimerListener::OnCreate() {
  constexpr float kCheckInterval = 0.5f;
  auto& tickTimer = GetNode().Add<TickTimer>();
  tickTimer.interval = kCheckInterval;
  tickTimer.onTick += {this, &TimerListener::OnTick};
}

}  // namespace game
