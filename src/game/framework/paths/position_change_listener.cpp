/*
 * Compares positions once a frame and reports a move.
 */
#include "game/framework/paths/position_change_listener.h"

#include "engine/scene/registry.h"

namespace game {

REGISTER_COMPONENT(PositionChangeListener);

void PositionChangeListener::LateUpdate() {
  constexpr float kSmallestMove = 0.00001f;
  if (lastPosition && glm::distance(*lastPosition, GetNode().Position()) < kSmallestMove) return;
  OnChanged();
  // Read after the callback, so a move made by the callback is not reported.
  lastPosition = GetNode().Position();
}

}  // namespace game
