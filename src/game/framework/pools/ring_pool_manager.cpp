/*
 * Counts pool reports and runs a callback when the expected number is reached.
 */
#include "game/framework/pools/ring_pool_manager.h"

#include "game/combat/game_event.h"

namespace game {

void PoolCountdown::Begin(int expected, Callback<> callback) {
  expectedCount = expected;
  indexPoolLoaded = 0;
  onComplete = std::move(callback);
  GameEvent::OnPoolLoaded = {this, &PoolCountdown::CountReport};
  FinishIfComplete();
}

void PoolCountdown::CountReport() {
  ++indexPoolLoaded;
  FinishIfComplete();
}

void PoolCountdown::FinishIfComplete() {
  // The member is emptied before the call, so a callback that calls Begin again does not lose the
  // new one.
  if (indexPoolLoaded >= expectedCount) std::exchange(onComplete, nullptr)();
}

}  // namespace game
