/*
 * Raises a tick when game time reaches the due time, then sets the next one.
 */
#include "game/framework/timing/tick_timer.h"

#include "engine/scene/registry.h"

namespace game {

REGISTER_COMPONENT(TickTimer, ACTION(Restart));

void TickTimer::Update() {
  if (nextTickTime > Time::Now()) return;
  onTick();
  // Counts from the present, not from the missed due time: with an interval of 1, a tick due at 5
  // but raised at 5.3 is followed by one due at 6.3.
  Restart();
}

}  // namespace game
