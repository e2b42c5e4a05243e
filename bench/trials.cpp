/*
 * Plays the game under different conditions and reduces the cost of its frames to a few figures. A
 * trial builds a game, may hook into its draw and onFrame callbacks, drives it with an Autoplayer
 * or step by step, and then takes medians, percentiles or sums. ShownGame joins a game to a
 * Monitor for trials that draw; OneCore draws only its samples, and Long draws nothing.
 */
#include "trials.h"

#include <algorithm>
#include <cstdlib>

#include "engine/graphics/camera.h"
#include "floor.h"
#include "game/data/catalogues/game_level_config.h"
#include "memory_use.h"
#include "monitor.h"
#include "playtest/autoplayer.h"
#include "playtest/saved_values.h"

namespace bench {
namespace {

using engine::Camera;
using game::GameLevelConfig;
using playtest::Autoplayer;

constexpr std::string_view kSweepingBar = "InGame/tapToPlayBtnObj";

// Takes a copy, since nth_element reorders it.
double Percentile(std::vector<double> values, double share) {
  if (values.empty()) throw playtest::Failure("no frame was measured");
  // With 100 values, a share of 0.99 gives 98.01, so place 98, the 99th smallest. A share of 1
  // gives the last place, the largest value. For four values the median is place 2, the upper of
  // the middle two.
  const auto place = values.begin() + std::lround(share * static_cast<double>(values.size() - 1));
  std::ranges::nth_element(values, place);
  return *place;
}

double Median(const std::vector<double>& values) { return Percentile(values, 0.5); }

void StartAtLevel(int level) { playtest::SavedValues::Set("level", std::to_string(level)); }

// A game with every frame drawn.
struct ShownGame {
  explicit ShownGame(const Conditions& conditions)
      : monitor(conditions.options, conditions.inWindow), game(conditions.options) {
    monitor.Connect();
    // The callback keeps the address of this object, so a ShownGame must stay where it was built.
    game.draw = [this] { monitor.Draw(); };
  }

  void RunToFirstArenaFrame() {
    while (!Camera::Main()) game.Step();
  }

  // Declared before the game, so that it is destroyed after it.
  Monitor monitor;
  TimedGame game;
};

// One duel in each location. The floor is taken beside each drawn frame, so that both meet the same noise. Both are
// counted in time on the core: a busy machine would interrupt the long frame more often than the short floor.
std::vector<Figure> OneCore(const Conditions& conditions) {
  constexpr int kFramesPerSample = 10;
  constexpr int kFirstLevel = 6;
  // Makes Mesa's software renderer draw on the calling thread, whose core time is what gets
  // measured. It has to be set before the display starts the driver.
  setenv("LP_NUM_THREADS", "0", 1);
  platform::OffscreenDisplay display(0);
  TimedGame game(conditions.options);
  display.DrawAndFinish();
  // Made after the display, because it needs a current context, and therefore also destroyed
  // before it.
  Floor floor(conditions.options.size);

  std::vector<double> frames;
  std::vector<double> floors;
  bool isSample = false;
  game.draw = [&] {
    if (isSample) display.DrawAndFinish();
  };
  game.onFrame = [&](const FrameCost& cost) {
    if (isSample) {
      frames.push_back(cost.coreMilliseconds);
      floors.push_back(floor.MeasureCoreMilliseconds());
    }
    // Decided at the end of one frame for the next, so that draw and onFrame agree on whether that
    // frame is a sample.
    isSample = engine::Time::Frame() % kFramesPerSample == 0 && TimedGame::IsInDuel();
  };
  for (int location = 0; location < std::ssize(GameLevelConfig::Instance()->locationItem); ++location) {
    game.Restart();
    // The first location starts at level 6, and each later one starts kLevelsPerLocation further
    // on.
    StartAtLevel(kFirstLevel + location * GameLevelConfig::kLevelsPerLocation);
    Autoplayer(game).WinLevels(1);
  }
  return {{"frame_over_floor", Median(frames) / Median(floors)},
          {"frame_one_core_ms", Median(frames)},
          {"floor_ms", Median(floors)}};
}

// Every frame of a duel, a boss's duel and a duel in the next location, with all the screens between them.
std::vector<Figure> Play(const Conditions& conditions) {
  ShownGame shown(conditions);
  StartAtLevel(GameLevelConfig::kLevelsPerLocation - 1);
  shown.RunToFirstArenaFrame();
  std::vector<double> frames;
  // Hooked in only now, so that the frames of the start are not among the results.
  shown.game.onFrame = [&](const FrameCost& cost) { frames.push_back(cost.milliseconds); };
  Autoplayer(shown.game).WinLevels(3);
  return {{"frame_p99_ms", Percentile(frames, 0.99)},
          {"frame_median_ms", Median(frames)},
          {"frame_worst_ms", Percentile(frames, 1)},
          {"peak_rss_mb", PeakResidentMegabytes()}};
}

std::vector<Figure> Idle(const Conditions& conditions) {
  constexpr int kLevel = 10;
  constexpr float kSeconds = 5;
  ShownGame shown(conditions);
  StartAtLevel(kLevel);
  // Nothing is drawn on the way to the awaited screen; the real callback is kept and put back on
  // arrival.
  const auto draw = std::exchange(shown.game.draw, [] {});
  Autoplayer(shown.game).PlayUntil(kSweepingBar);
  shown.game.draw = draw;
  // A first wait with drawing on but no counting, so that what is allocated only once after
  // arrival stays out of the result.
  shown.game.Wait(kSeconds);
  std::int64_t most = 0;
  // Keeps the worst frame and not the mean, so that a single frame that allocates still shows.
  shown.game.onFrame = [&](const FrameCost& cost) { most = std::max(most, cost.allocations); };
  shown.game.Wait(kSeconds);
  return {{"idle_frame_allocations", static_cast<double>(most)}};
}

std::vector<Figure> Start(const Conditions& conditions) {
  ShownGame shown(conditions);
  shown.RunToFirstArenaFrame();
  return {{"start_ms", MillisecondsSince(conditions.launch)}};
}

// One run from the first level on, with nothing drawn.
std::vector<Figure> Long(const Conditions& conditions) {
  constexpr int kEarlyLevel = 100;
  constexpr int kLateLevel = 600;
  TimedGame game(conditions.options);
  double milliseconds = 0;
  game.onFrame = [&](const FrameCost& cost) { milliseconds += cost.milliseconds; };
  Autoplayer player(game);
  player.WinLevels(kEarlyLevel - 1);
  // The baseline is taken after 99 wins, and 500 more follow before memory is read again.
  const double early = ResidentMegabytes();
  player.WinLevels(kLateLevel - kEarlyLevel);
  // 1200 seconds of game in 6000 ms of frames give 200. Growth from 100 to 110 MB gives 10
  // percent.
  return {{"sim_over_real_time", game.Seconds() * 1000 / milliseconds},
          {"rss_growth_percent", (ResidentMegabytes() / early - 1) * 100}};
}

constexpr Trial kTrials[] = {{"one-core", OneCore}, {"play", Play}, {"idle", Idle}, {"start", Start}, {"long", Long}};

}  // namespace

std::span<const Trial> Trials() { return kTrials; }

}  // namespace bench
