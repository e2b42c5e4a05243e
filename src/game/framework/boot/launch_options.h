#pragma once

#include <string>

namespace game {

// What the program was started with, over the designer's settings. The host fills `PerRun<LaunchOptions>()` before the
// first scene loads.
struct LaunchOptions {
  bool isShowLog = false;
  bool cheatEnabled = false;
  // The scene that the boot goes on to, in place of the player's location.
  std::string scene;
};

}  // namespace game
