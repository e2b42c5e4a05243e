#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/options.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "platform/sdl_image_codec.h"
#include "platform/ttf_font.h"

namespace engine {
class AudioOutput;
class Display;
class Haptics;
class WallClock;
}  // namespace engine

namespace app {

// What differs between a window and a run without one. All of it must outlive the run.
struct Host {
  engine::Display& display;
  engine::AudioOutput& audio;
  engine::Haptics* haptics = nullptr;
  // Without one, the calendar follows the frames.
  engine::WallClock* clock = nullptr;
};

// One run of the game, from its boot scene to its quit: the world, joined with its host and with the stand-ins of the
// outside services. The program that owns it supplies the frames.
class GameRun {
 public:
  [[nodiscard]] static std::filesystem::path SoundFolder() { return ShareFolder() / "sounds"; }
  // Throws, with one line, when the options name a folder or a scene that cannot be used, or a data folder that another
  // copy of the game holds. Makes the data folder, and holds it for as long as the lock that it gives is kept.
  [[nodiscard]] static engine::FileLock PrepareFolders(const Options& options);
  // One line for each problem. It needs no run, and leaves the player's data alone.
  [[nodiscard]] static std::vector<std::string> CheckContent(const Options& options);

  // Begins with no scene.
  GameRun(const Options& options, const Host& host, std::uint64_t seed);

  // Starts the services; the boot scene loads in the next frame.
  static void Boot();
  void RunFrame(float realSeconds) { world.RunFrame(realSeconds); }
  void SetPaused(bool paused);
  [[nodiscard]] bool IsPaused() const { return world.IsPaused(); }
  // Without this, the end of the run is as sudden as a kill.
  void Quit() { world.Quit(); }

 private:
  platform::TtfFont font;
  platform::SdlImageCodec images;
  engine::World world;
};

}  // namespace app
