/*
 * Holds an offscreen display and, if asked, a real window. Connect hands one of them to the
 * current run, and Draw then finishes the frame on that same one.
 */
#include "monitor.h"

#include "app/game_run.h"
#include "engine/core/per_run.h"

namespace bench {

using namespace engine;

Monitor::Monitor(const app::Options& options, bool inWindow)
    : offscreen(options.msaa), audio(app::GameRun::SoundFolder()) {
  if (inWindow) window.emplace(platform::WindowOptions{"bench", options.size, options.fullscreen, options.msaa});
}

void Monitor::Connect() {
  Provide<Display>(window ? static_cast<Display&>(*window) : offscreen);
  Provide<AudioOutput>(audio);
}

void Monitor::Draw() {
  if (!window) return offscreen.DrawAndFinish();
  window->Poll();
  window->Present();
}

}  // namespace bench
