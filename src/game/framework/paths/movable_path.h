#pragma once

#include <span>

#include "game/framework/paths/point.h"

namespace game {

// A row of points and a cursor that walks it. Asking an empty one for a point throws `std::out_of_range`.
class MovablePath {
 public:
  MovablePath() = default;
  explicit MovablePath(std::span<Point* const> points) { SetPoints(points); }

  [[nodiscard]] bool Empty() const { return points.empty(); }
  // Whether the cursor stands on the last point of its direction of travel.
  [[nodiscard]] bool EndPath() const { return index == (Inversing ? 0 : LastIndex()); }

  void Reset() { index = kNoPoint; }
  void SetPoints(std::span<Point* const> newPoints);
  void Append(Point* point) { points.emplace_back(point); }
  void Append(std::span<Point* const> morePoints) { points.insert(points.end(), morePoints.begin(), morePoints.end()); }

  Point& NextPoint();
  // With `SwapRandom` and `Inverse`, turns round on one call in two, to start from the other end.
  void SwapIfEnable();
  // `NextPoint` goes on from that point; from the beginning when it is not on the path.
  void SetStartPoint(const Point* point);
  [[nodiscard]] Point& GetStartPoint() const { return *points.at(StartIndex()); }

  // The copy travels forward and never swaps.
  [[nodiscard]] MovablePath Clone() const;
  // A fresh path over the same points, from the last to the first.
  [[nodiscard]] MovablePath Reverse() const;

  // At the end, go on instead of staying.
  bool Loop = false;
  // With `Loop`, turn back at each end instead of starting again.
  bool Inverse = false;
  bool SwapRandom = false;
  // Travelling from the last point towards the first.
  bool Inversing = false;

 private:
  static constexpr int kNoPoint = -1;

  [[nodiscard]] int LastIndex() const { return static_cast<int>(points.size()) - 1; }
  [[nodiscard]] int StartIndex() const { return Inversing ? LastIndex() : 0; }

  std::vector<Ref<Point>> points;
  int index = kNoPoint;
};

}  // namespace game
