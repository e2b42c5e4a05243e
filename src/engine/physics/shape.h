#pragma once

#include <optional>

#include "engine/core/math.h"

namespace engine {

// A box whose surface is pushed out by `radius`. That covers every collider: a sphere has no extents, a capsule has
// them along y alone, and a box has no radius.
struct Shape {
  Vec3 center{0};
  Quat rotation{1, 0, 0, 0};
  Vec3 halfExtents{0};
  float radius = 0;
};

// A box along the world's axes.
struct ShapeBounds {
  Vec3 min{0};
  Vec3 max{0};

  [[nodiscard]] bool IsWithin(float distance, const ShapeBounds& other) const;
};

// In both functions `travel` is the way by which the shape came to where it is; it counts as filling all of that way.
[[nodiscard]] ShapeBounds BoundsOf(const Shape& shape, Vec3 travel = Vec3{0});
// The distance between the two surfaces; 0 when they touch or overlap.
[[nodiscard]] float Gap(const Shape& shape, const Shape& other, Vec3 travel = Vec3{0});

// How far from `from` the straight line to `to` enters the shape. A line that starts inside does not enter it.
[[nodiscard]] std::optional<float> EntryDistance(const Shape& shape, Vec3 from, Vec3 to);

}  // namespace engine
