#pragma once

#include "game/framework/paths/movable_path.h"

namespace game {

// Makes a path of the points on its node and on the active nodes below it, in hierarchy order.
class MovablePathConfig : public Component {
 public:
  FIELDS(round, swapRandom, lineColor)

  // Built once, and again after the component has been enabled.
  MovablePath& ToMovablePath();
  // Ordered by their places among their siblings; collected once.
  const std::vector<Ref<Point>>& GetPoints();
  [[nodiscard]] float GetLength() const;

 private:
  void OnEnable() override { movablePath.reset(); }
  [[nodiscard]] std::vector<Point*> CollectPoints() const { return GetNode().GetAllInChildren<Point>(); }

  // A closed ring; otherwise the path is travelled back and forth.
  bool round = true;
  bool swapRandom = false;
  // For editing tools; the game draws no lines.
  Color lineColor{1, 1, 0, 1};
  std::optional<MovablePath> movablePath;
  std::optional<std::vector<Ref<Point>>> points;
};

}  // namespace game
