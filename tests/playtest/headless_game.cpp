/*
 * Keeps one game run alive at a time and moves it on frame by frame. `Start` replaces the run and
 * listens to its log; the first `Step` after that boots the game, unless `Stage` has chosen a
 * scene, and later steps run frames or, in a paused game, move the calendar alone. `Restart` and
 * `Stage` both go through `Start`, while the options, the elapsed time and the errors outlast each
 * run.
 */
#include "playtest/headless_game.h"

#include "engine/content/content.h"
#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/scene/scene.h"

namespace playtest {
namespace {

using namespace engine;

bool IsWrittenOnPurpose(std::string_view error) {
  return error.starts_with("Skin Unlocked: ") || error.starts_with("GA Track 0!No_Ads!");
}

}  // namespace

HeadlessGame::HeadlessGame(app::Options launch, std::uint64_t seed, int fps)
    : options(std::move(launch)), seed(seed), frameSeconds(1 / static_cast<float>(fps)), display(options.msaa) {
  if (options.dataDir.empty()) options.dataDir = scratch.path / "data";
  dataFolder = app::GameRun::PrepareFolders(options);
  Start();
}

void HeadlessGame::Start() {
  // The count gives each run a seed of its own: from seed 1, the runs get 1, 2, 3 and so on.
  run.emplace(options, app::Host{display, audio}, seed + runCount++);
  hasScene = false;
  const auto keepError = [this](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error && !IsWrittenOnPurpose(line)) errors.emplace_back(line);
  };
  Log::OnLine() += {this, keepError};
}

void HeadlessGame::Step(float seconds) {
  if (!std::exchange(hasScene, true)) app::GameRun::Boot();
  elapsed += seconds;
  if (run->IsPaused()) {
    MoveClock(seconds);
  } else {
    RunFrame(seconds);
  }
}

void HeadlessGame::Wait(float seconds) {
  // Rounded to whole frames: at 60 fps, 0.5 s makes 30 steps, and less than half a frame makes
  // none.
  for (long frames = std::lround(seconds / frameSeconds); frames > 0; --frames) Step();
}

void HeadlessGame::MoveClock(double seconds) {
  DateTime& start = PerRun<VirtualClock>().start;
  start = start + TimeSpan::FromSeconds(seconds);
}

void HeadlessGame::Restart() {
  // Read while the old run still exists, so that the calendar goes on from here in the next one.
  const DateTime now = DateTime::UtcNow();
  run.reset();
  Start();
  PerRun<VirtualClock>().start = now;
}

void HeadlessGame::Stage(const std::string& scene) {
  Restart();
  hasScene = true;
  if (scene.ends_with(".json")) {
    const std::filesystem::path overlay = scratch.path / "content";
    std::filesystem::create_directories(overlay / "scenes");
    std::filesystem::copy_file(scene, overlay / "scenes/Stage.json", std::filesystem::copy_options::overwrite_existing);
    Content::SetFolders({overlay, options.contentDir});
    // The copy always has this name, so the file itself may have any name and lie anywhere.
    Scene::Load("Stage");
  } else {
    Scene::Load(scene);
  }
  Step();
}

}  // namespace playtest
