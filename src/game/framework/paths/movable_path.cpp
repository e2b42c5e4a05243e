/*
 * Walks a cursor over a row of points, where -1 means before the first.
 */
#include "game/framework/paths/movable_path.h"

namespace game {

void MovablePath::SetPoints(std::span<Point* const> newPoints) {
  points.assign(newPoints.begin(), newPoints.end());
  Reset();
}

Point& MovablePath::NextPoint() {
  if (EndPath()) {
    // With a single point there is nowhere to step to.
    if (!Loop || points.size() == 1) return *points.at(index);
    if (Inverse) {
      // Turning before the step avoids repeating the end: of three points, index 2 is followed by
      // 1.
      Inversing = !Inversing;
    } else {
      Reset();
    }
  }
  index += Inversing ? -1 : 1;
  return *points.at(index);
}

void MovablePath::SwapIfEnable() {
  constexpr float kSwapChance = 0.5f;
  if (!SwapRandom || Random::Value() >= kSwapChance || !Inverse) return;
  Inversing = !Inversing;
  // The cursor stands on the new first point, so `NextPoint` gives the one after it.
  index = StartIndex();
}

void MovablePath::SetStartPoint(const Point* point) {
  const auto found = std::find(points.begin(), points.end(), point);
  index = found == points.end() ? kNoPoint : static_cast<int>(found - points.begin());
}

MovablePath MovablePath::Clone() const {
  MovablePath copy = *this;
  copy.SwapRandom = false;
  copy.Inversing = false;
  return copy;
}

MovablePath MovablePath::Reverse() const {
  MovablePath reversed;
  reversed.points.assign(points.rbegin(), points.rend());
  return reversed;
}

}  // namespace game
