// The steps that both boot components take.
#pragma once

namespace game {

// Sets the frame rate, and switches the log on when the designer or the command line asks for it.
void ConfigureEngine(bool isShowLog);
// Starts the backend, the notifications, the trackers and the ads, in that order.
void LaunchServices();

}  // namespace game
