// Space is left-handed: +x right, +y up, +z forward. Angles are degrees; Euler angles turn about z, then x, then y.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <numbers>

namespace engine {

// A default-constructed vector is indeterminate: declare them with braces, `Vec3 offset{};`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

inline const Vec3 kZero{0, 0, 0};
inline const Vec3 kOne{1, 1, 1};
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};

// From its bottom left corner.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  [[nodiscard]] static Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  [[nodiscard]] Vec2 Min() const { return {x, y}; }
  [[nodiscard]] Vec2 Max() const { return {x + width, y + height}; }
  [[nodiscard]] Vec2 Size() const { return {width, height}; }
  // From (0, 0) at the bottom left to (1, 1) at the top right.
  [[nodiscard]] Vec2 At(Vec2 fraction) const { return Min() + Size() * fraction; }
  [[nodiscard]] Vec2 Center() const { return At(Vec2(0.5f)); }
  [[nodiscard]] bool IsEmpty() const { return width <= 0 || height <= 0; }
  [[nodiscard]] bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  // Empty when the two do not overlap.
  [[nodiscard]] Rect Intersection(const Rect& other) const {
    const Vec2 min = glm::max(Min(), other.Min());
    return Between(min, glm::max(min, glm::min(Max(), other.Max())));
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  [[nodiscard]] constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  friend constexpr bool operator==(const Color&, const Color&) = default;
  friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
  friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
  friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
  friend constexpr Color operator*(Color x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

[[nodiscard]] constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

template <class T>
[[nodiscard]] constexpr T LerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

template <class T>
[[nodiscard]] constexpr T Lerp(const T& from, const T& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}

// Where `value` lies between the two ends, from 0 to 1; 0 when they are equal.
[[nodiscard]] constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

// Wraps `value` into [0, length).
[[nodiscard]] float Repeat(float value, float length);
// The shortest turn from one angle to another, in (-180, 180].
[[nodiscard]] float DeltaAngle(float from, float to);

// Zero for a vector too short to have a direction.
[[nodiscard]] Vec3 Normalized(Vec3 vector);
[[nodiscard]] Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);

[[nodiscard]] Quat FromEuler(Vec3 degrees);
// Each angle in [0, 360).
[[nodiscard]] Vec3 ToEuler(Quat rotation);
[[nodiscard]] Quat AngleAxis(float degrees, Vec3 axis);
// Turns +z to `forward`, keeping +y as near to `up` as it can; no rotation for a zero `forward`.
[[nodiscard]] Quat LookRotation(Vec3 forward, Vec3 up = kUp);
// The shortest rotation that takes one direction to the other.
[[nodiscard]] Quat FromToRotation(Vec3 from, Vec3 to);
[[nodiscard]] Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace engine
