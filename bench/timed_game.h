#pragma once

#include <chrono>
#include <functional>

#include "playtest/headless_game.h"

namespace bench {

using Clock = std::chrono::steady_clock;

[[nodiscard]] inline double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// How long this thread has had a core.
[[nodiscard]] double CoreMilliseconds();

// What one frame of the game cost, without what its player did before and after.
struct FrameCost {
  double milliseconds = 0;
  double coreMilliseconds = 0;
  std::int64_t allocations = 0;
};

// A game that accounts for each of its frames.
class TimedGame final : public playtest::HeadlessGame {
 public:
  using HeadlessGame::HeadlessGame;

  // Whether the fight is on the screen, with no dialog over it.
  [[nodiscard]] static bool IsInDuel();

  // Ends each frame, and counts as part of it.
  std::function<void()> draw = [] {};
  std::function<void(const FrameCost&)> onFrame = [](const FrameCost&) {};

 private:
  void RunFrame(float seconds) override;
};

}  // namespace bench
