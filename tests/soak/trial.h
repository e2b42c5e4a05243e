#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "app/options.h"
#include "engine/core/random.h"
#include "soak/tally.h"

namespace playtest {
class HeadlessGame;
}

namespace soak {

// One process's share of a proof. All that it does follows from its seed and its size.
class Trial {
 public:
  Trial(app::Options options, int seed, int size, Tally& tally)
      : options(std::move(options)), seed(seed), size(size), tally(tally), random(seed) {}

  // Runs one of many cases in a process of its own. If it fails, that is printed with `story` and the trial goes on, to
  // fail at its end.
  void RunCase(std::string_view story, const std::function<void()>& body);
  [[nodiscard]] bool HasFailed() const { return hasFailed; }

  // Consecutive seeds go through the slowest, the fastest and the usual rates between.
  [[nodiscard]] int Fps() const;
  // Playtest lines that make the game start as some player might have left it: new, or further on and with cash.
  [[nodiscard]] std::string DrawCareer();

  const app::Options options;
  const int seed;
  // How many of the proof's units to get through.
  const int size;
  Tally& tally;
  engine::RandomStream random;

 private:
  bool hasFailed = false;
};

// These throw a `playtest::Failure`.
void Require(bool condition, std::string_view problem);
void RequireCleanLog(const playtest::HeadlessGame& game);
void Play(playtest::HeadlessGame& game, const std::string& lines);

// Loads all content into a game that has not booted, so that each fork of it boots at once.
void Preload();

}  // namespace soak
