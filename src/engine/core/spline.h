#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

// The point `t` of the way from `b` to `c`, on the curve that comes from `a` and goes on to `d`.
[[nodiscard]] Vec3 CatmullRom(float t, Vec3 a, Vec3 b, Vec3 c, Vec3 d);

// A Catmull-Rom curve through its points, measured so that it can be travelled at an even speed.
class Spline {
 public:
  Spline() = default;
  // `resolution` is the number of straight pieces that measure each span.
  explicit Spline(std::vector<Vec3> points, int resolution = 10);

  [[nodiscard]] float Length() const { return distances.empty() ? 0 : distances.back(); }
  // `units` counts points: 1.5 is half-way from the second to the third.
  [[nodiscard]] Vec3 AtUnits(float units) const;
  [[nodiscard]] float UnitsAtDistance(float distance) const;
  // `fraction` is the share of the whole length, from 0 to 1.
  [[nodiscard]] Vec3 At(float fraction) const { return AtUnits(UnitsAtDistance(fraction * Length())); }

 private:
  void Measure();
  [[nodiscard]] Vec3 ControlPoint(int index) const;

  std::vector<Vec3> points;
  std::vector<float> distances;
  int resolution = 1;
};

}  // namespace engine
