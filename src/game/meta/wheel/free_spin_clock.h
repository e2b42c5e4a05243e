#pragma once

#include <string>

#include "game/prelude.h"

// The count-down to the mini wheel's next free spin. The wheel and the in-game view take turns at listening to it.
namespace game::FreeSpinClock {

// Takes over from the last listener. When the time is up the spin is made free, and then `onFree` is called once.
void Start(Callback<> onFree);
void Stop();
// As "h:mm:ss".
[[nodiscard]] std::string TimeLeft();

}  // namespace game::FreeSpinClock
