/*
 * Opens the window, sound, haptics and clock, starts a run on them and feeds it frames until the
 * player or the game asks to quit. Play builds the parts in the order in which they depend on each
 * other, and RunUntilQuit then polls, advances, presents and sleeps once per frame.
 */
#include <chrono>
#include <random>
#include <thread>

#include "app/command_line.h"
#include "app/game_run.h"
#include "engine/core/per_run.h"
#include "engine/storage/files.h"
#include "platform/audio/sdl_audio_output.h"
#include "platform/audio/sdl_haptics.h"
#include "platform/system_clock.h"
#include "platform/window.h"

namespace app {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

constexpr auto kPausedPollInterval = 50ms;
// Leaves the last of each wait to a display that keeps step by itself.
constexpr auto kPacingSlack = 500us;

void RunUntilQuit(GameRun& run, platform::Window& window) {
  const engine::HostRequests& requests = engine::PerRun<engine::HostRequests>();
  Clock::time_point lastFrame = Clock::now();
  for (auto state = window.Poll(); !state.quit && !requests.quit; state = window.Poll()) {
    const Clock::time_point now = Clock::now();
    // Updated in paused rounds too, so the first frame after a pause sees about 50 ms and not the
    // whole pause.
    const Seconds elapsed = now - std::exchange(lastFrame, now);
    run.SetPaused(state.paused);
    if (state.paused) {
      std::this_thread::sleep_for(kPausedPollInterval);
      continue;
    }
    run.RunFrame(elapsed.count());
    window.KeepAwake(requests.keepScreenAwake);
    window.Present();
    // At 60 frames a second, with 4 ms already spent, this sleeps 16.67 - 0.5 - 4 = 12.17 ms. A
    // frame that took too long gives a negative time, and sleep_for then returns at once.
    std::this_thread::sleep_for(Seconds(1s) / requests.targetFrameRate - kPacingSlack - (Clock::now() - now));
  }
  run.Quit();
}

void Play(Options options) {
  if (options.dataDir.empty()) options.dataDir = UserDataFolder();
  // Held until Play returns, and so beyond the saving at the quit.
  const engine::FileLock dataFolder = GameRun::PrepareFolders(options);

  platform::Window window({"Matchstick", options.size, options.fullscreen, options.msaa});
  window.SetIcon(options.contentDir / "images/icon.svg");
  platform::SdlAudioOutput audio(GameRun::SoundFolder());
  platform::SdlHaptics haptics;
  platform::SystemClock clock;
  // Comes after everything it borrows, so that it is destroyed first.
  GameRun run(options, {window, audio, &haptics, &clock}, std::random_device()());
  GameRun::Boot();
  RunUntilQuit(run, window);
}

}  // namespace
}  // namespace app

int main(int argc, char** argv) {
  return app::CommandLine("matchstick", "A turn-based duel of stick figures.").Run(argc, argv, app::Play);
}
