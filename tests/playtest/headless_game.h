#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/game_run.h"
#include "app/temporary_folder.h"
#include "engine/audio/audio_output.h"
#include "engine/core/ref.h"
#include "engine/storage/files.h"
#include "platform/offscreen_display.h"

namespace playtest {

// The real game and content on a virtual clock, with no window, drawing only when asked. The game boots in its first
// frames, so whatever is done to the saved records before them is what it starts from.
class HeadlessGame : public engine::Owner {
 public:
  static constexpr int kUsualFps = 60;

  // Without a data folder in the options, it uses a new one of its own.
  explicit HeadlessGame(app::Options options = {}, std::uint64_t seed = 1, int fps = kUsualFps);
  virtual ~HeadlessGame() = default;

  void Step() { Step(frameSeconds); }
  // While the game is paused only the calendar moves.
  void Step(float seconds);
  void Wait(float seconds);
  // All the time that has been stepped, over every run.
  [[nodiscard]] double Seconds() const { return elapsed; }

  // Makes the calendar jump.
  void MoveClock(double seconds);
  void SetPaused(bool paused) { run->SetPaused(paused); }
  void Quit() { run->Quit(); }
  // Begins another run on the same data folder. Unless `Quit` came first, this one ends as if killed.
  void Restart();
  // Begins a run that shows one scene, by its name or from any file, in place of the boot scene.
  void Stage(const std::string& scene);

  [[nodiscard]] engine::Bitmap Capture() { return display.Capture(1); }
  [[nodiscard]] const std::filesystem::path& DataFolder() const { return options.dataDir; }
  [[nodiscard]] std::uint64_t Seed() const { return seed; }
  // The errors in the log that the game does not write on purpose.
  [[nodiscard]] const std::vector<std::string>& Errors() const { return errors; }

 protected:
  virtual void RunFrame(float seconds) { run->RunFrame(seconds); }

 private:
  void Start();

  app::TemporaryFolder scratch;
  app::Options options;
  // Held across restarts, and by each fork.
  engine::FileLock dataFolder;
  std::uint64_t seed;
  float frameSeconds;
  double elapsed = 0;
  int runCount = 0;
  bool hasScene = false;
  std::vector<std::string> errors;

  platform::OffscreenDisplay display;
  engine::SilentAudioOutput audio{app::GameRun::SoundFolder()};
  std::optional<app::GameRun> run;
};

}  // namespace playtest
