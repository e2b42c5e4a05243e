#pragma once

#include <optional>

#include "app/options.h"
#include "platform/audio/sdl_audio_output.h"
#include "platform/offscreen_display.h"
#include "platform/window.h"

namespace bench {

// Where a measured game is seen and heard: out of sight, or in a real window.
class Monitor {
 public:
  Monitor(const app::Options& options, bool inWindow);

  // Takes over the display and the sound of the run that has just begun, and must outlive it.
  void Connect();
  // Returns when the frame is finished.
  void Draw();

 private:
  platform::OffscreenDisplay offscreen;
  std::optional<platform::Window> window;
  platform::SdlAudioOutput audio;
};

}  // namespace bench
