#pragma once

#include "game/prelude.h"

namespace game {

struct Size {
  FIELDS(width, height)

  float width = 0;
  float height = 0;
};

namespace Vector3Ext {

[[nodiscard]] inline float SqrDistance(Vec3 from, Vec3 to) { return glm::dot(from - to, from - to); }
[[nodiscard]] inline float Distance(Vec3 from, Vec3 to) { return glm::distance(from, to); }

// The heading from one point to the other about the vertical axis: 0 along +z, 90 along +x.
[[nodiscard]] inline float AngleY(Vec3 from, Vec3 to) {
  const Vec3 direction = Normalized(to - from);
  return std::atan2(direction.x, direction.z) * kRadToDeg;
}

}  // namespace Vector3Ext

namespace Vector2Ext {

[[nodiscard]] inline float SqrDistance(Vec2 from, Vec2 to) { return glm::dot(from - to, from - to); }
[[nodiscard]] inline float Distance(Vec2 from, Vec2 to) { return glm::distance(from, to); }
// The points lie in the plane z = 0, so this is 90, -90 or 0.
[[nodiscard]] inline float AngleY(Vec2 from, Vec2 to) { return Vector3Ext::AngleY(Vec3(from, 0), Vec3(to, 0)); }

}  // namespace Vector2Ext

namespace Vector4Ext {

[[nodiscard]] inline Vec3 ToXYZ(Vec4 v) { return {v.x, v.y, v.z}; }

}  // namespace Vector4Ext
}  // namespace game
