#include "timed_game.h"

#include "game/screens/framework/dialog_manager.h"
#include "game/screens/framework/view_manager.h"
#include "memory_use.h"

namespace bench {

bool TimedGame::IsInDuel() {
  using namespace game;
  const ViewManager* views = Scene::Find<ViewManager>();
  return views && views->CurrentShow("InGame") && !DialogManager::Ins()->GetNode().GetInChildren<Dialog>();
}

void TimedGame::RunFrame(float seconds) {
  const std::int64_t allocationsBefore = AllocationCount();
  const Clock::time_point start = Clock::now();
  HeadlessGame::RunFrame(seconds);
  draw();
  onFrame({MillisecondsSince(start), AllocationCount() - allocationsBefore});
}

}  // namespace bench
