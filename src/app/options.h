#pragma once

#include <filesystem>
#include <string>

#include "engine/graphics/bitmap.h"

namespace app {

// The folder of the files that come with the programs, beside the one that holds them.
[[nodiscard]] std::filesystem::path ShareFolder();
// Where a player's saves belong on this system. Throws when the environment does not say.
[[nodiscard]] std::filesystem::path UserDataFolder();

// How a run of the game is started; one member for each flag.
struct Options {
  // Empty until the program has chosen its default.
  std::filesystem::path dataDir;
  std::filesystem::path contentDir = ShareFolder() / "content";
  engine::PixelSize size{540, 960};
  bool fullscreen = false;
  int msaa = 4;
  bool offline = false;
  bool verbose = false;
  bool cheats = false;
  std::string scene;
  bool checkContent = false;
};

}  // namespace app
