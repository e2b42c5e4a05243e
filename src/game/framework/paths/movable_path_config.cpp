/*
 * Collects the points below a node into a looping path, and measures its length. The path and the
 * sorted list are cached separately.
 */
#include "game/framework/paths/movable_path_config.h"

#include "engine/scene/registry.h"

namespace game {

REGISTER_COMPONENT(MovablePathConfig);

MovablePath& MovablePathConfig::ToMovablePath() {
  if (!movablePath) {
    movablePath.emplace(CollectPoints());
    movablePath->Loop = true;
    movablePath->Inverse = !round;
    movablePath->SwapRandom = swapRandom;
  }
  return *movablePath;
}

const std::vector<Ref<Point>>& MovablePathConfig::GetPoints() {
  if (!points) {
    std::vector<Point*> sorted = CollectPoints();
    // Points under different parents can share a sibling index; the stable sort keeps those in
    // hierarchy order.
    std::ranges::stable_sort(sorted, {}, [](const Point* point) { return point->GetNode().SiblingIndex(); });
    points.emplace(sorted.begin(), sorted.end());
  }
  return *points;
}

float MovablePathConfig::GetLength() const {
  const std::vector<Point*> row = CollectPoints();
  if (row.size() < 2) return 0;
  float length = 0;
  for (std::size_t i = 1; i < row.size(); ++i) length += row[i - 1]->Distance(*row[i]);
  // A ring adds the closing leg: four corners of a unit square give 4, otherwise 3.
  return round ? length + row.back()->Distance(*row.front()) : length;
}

}  // namespace game
