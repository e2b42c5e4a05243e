/*
 * Wraps each frame of a headless game in clock and allocation readings and hands the differences
 * to onFrame. The draw callback runs inside the measured span.
 */
#include "timed_game.h"

#include <ctime>

#include "game/screens/framework/dialog_manager.h"
#include "game/screens/framework/view_manager.h"
#include "memory_use.h"

namespace bench {

double CoreMilliseconds() {
  std::timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

bool TimedGame::IsInDuel() {
  using namespace game;
  const ViewManager* views = Scene::Find<ViewManager>();
  return views && views->CurrentShow("InGame") && !DialogManager::Ins()->GetNode().GetInChildren<Dialog>();
}

void TimedGame::RunFrame(float seconds) {
  const std::int64_t allocationsBefore = AllocationCount();
  const double coreBefore = CoreMilliseconds();
  const Clock::time_point start = Clock::now();
  HeadlessGame::RunFrame(seconds);
  draw();
  // The braces fix the order of evaluation from left to right, and all readings are taken before
  // onFrame is entered, so its own work is not charged to the frame.
  onFrame({MillisecondsSince(start), CoreMilliseconds() - coreBefore, AllocationCount() - allocationsBefore});
}

}  // namespace bench
