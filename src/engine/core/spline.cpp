/*
 * Evaluates a smooth curve through given points and converts distance along it into point units.
 * The constructor measures the curve once into a table of running lengths, which `UnitsAtDistance`
 * searches and whose result `AtUnits` can evaluate.
 */
#include "engine/core/spline.h"

namespace engine {

Vec3 CatmullRom(float t, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
  // At t = 0 this is `b`; at t = 1 the terms in `a` and `d` cancel and leave `c`.
  return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

Spline::Spline(std::vector<Vec3> points, int resolution)
    : points(std::move(points)), resolution(std::max(resolution, 1)) {
  Measure();
}

void Spline::Measure() {
  if (points.empty()) return;
  // Three points at resolution 10 make 20 pieces and 21 entries; a single point makes just the
  // leading 0.
  const int samples = (static_cast<int>(points.size()) - 1) * resolution;
  Vec3 previous = points.front();
  distances.push_back(0);
  for (int i = 1; i <= samples; ++i) {
    const Vec3 next = AtUnits(static_cast<float>(i) / static_cast<float>(resolution));
    distances.push_back(distances.back() + glm::distance(previous, next));
    previous = next;
  }
}

// Beyond its ends the curve carries straight on.
Vec3 Spline::ControlPoint(int index) const {
  const int last = static_cast<int>(points.size()) - 1;
  // Needs at least two points, which the early returns in `AtUnits` ensure.
  if (index < 0) return 2.0f * points[0] - points[1];
  if (index > last) return 2.0f * points[last] - points[last - 1];
  return points[index];
}

Vec3 Spline::AtUnits(float units) const {
  if (points.empty()) return kZero;
  if (units >= static_cast<float>(points.size() - 1)) return points.back();
  if (units <= 0) return points.front();
  const int span = static_cast<int>(units);
  const float t = units - static_cast<float>(span);
  return CatmullRom(t, ControlPoint(span - 1), ControlPoint(span), ControlPoint(span + 1), ControlPoint(span + 2));
}

float Spline::UnitsAtDistance(float distance) const {
  if (points.empty()) return 0;
  if (distance >= Length()) return static_cast<float>(points.size() - 1);
  if (distance <= 0) return 0;
  // The checks above keep `distance` strictly inside the table, so both `after` and its
  // predecessor exist. Half-way between entries 12 and 13 at resolution 10 gives 12.5 / 10 = 1.25
  // units.
  const auto after = std::ranges::upper_bound(distances, distance);
  const auto piece = static_cast<float>(after - distances.begin() - 1);
  return (piece + InverseLerp(*std::prev(after), *after, distance)) / static_cast<float>(resolution);
}

}  // namespace engine
