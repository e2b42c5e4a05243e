/*
 * Does the arithmetic of angles, directions and rotations, and gives degenerate input a defined
 * result. `Normalized` returns exactly zero for a vector that is too short, and the functions that
 * build rotations rely on that to detect a missing axis or direction.
 */
#include "engine/core/math.h"

namespace engine {
namespace {

constexpr float kTiny = 1e-5f;

// Rounding noise just below zero must not read back as 360.
float ToDegrees(double radians) {
  const double degrees = radians * 180 / std::numbers::pi;
  return std::abs(degrees) < 1e-4 ? 0 : Repeat(static_cast<float>(degrees), 360);
}

Vec3 AnyPerpendicular(Vec3 direction) {
  // The cross product with `kUp` fades to nothing for a nearly vertical direction, so that case
  // crosses with the z axis instead.
  return glm::normalize(glm::cross(std::abs(direction.y) < 0.99f ? kUp : -direction.y * kForward, direction));
}

}  // namespace

float Repeat(float value, float length) {
  const float wrapped = value - std::floor(value / length) * length;
  // Rounding can land on `length` itself: a tiny negative value wraps to 360, which must become 0.
  return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
  // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it is 340, which becomes -20
  // below.
  const float delta = Repeat(to - from, 360);
  return delta > 180 ? delta - 360 : delta;
}

Vec3 Normalized(Vec3 vector) {
  const float length = glm::length(vector);
  return length > kTiny ? vector / length : kZero;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
  const float distance = glm::distance(from, to);
  // The test for zero matters when `maxDistance` is negative, where equal points would otherwise
  // divide by zero.
  return distance <= maxDistance || distance == 0 ? to : from + (to - from) / distance * maxDistance;
}

Quat FromEuler(Vec3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  const double sinPitch = -m[2][1];
  // Looking straight up or down, yaw and roll turn about the same axis. Roll is set to 0 and yaw
  // takes the whole turn.
  if (std::abs(sinPitch) > 0.9999999) {
    return {sinPitch > 0 ? 90 : 270, ToDegrees(std::atan2(-m[0][2], m[0][0])), 0};
  }
  return {ToDegrees(std::asin(sinPitch)), ToDegrees(std::atan2(m[2][0], m[2][2])),
          ToDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 unit = Normalized(axis);
  return unit == kZero ? kNoRotation : glm::angleAxis(degrees * kDegToRad, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == kZero) return kNoRotation;
  Vec3 x = Normalized(glm::cross(up, z));
  // `up` is parallel to `forward` or zero here, so it cannot fix the roll.
  if (x == kZero) x = AnyPerpendicular(z);
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  const Vec3 a = Normalized(from);
  const Vec3 b = Normalized(to);
  const float cosine = glm::dot(a, b);
  // For opposite directions both the cross product and 1 + cosine vanish, which leaves no axis to
  // normalize.
  if (cosine < kTiny - 1) return AngleAxis(180, AnyPerpendicular(a));
  // This is the half-angle quaternion before scaling: at 90 degrees, w and the axis part both have
  // length 1.
  return glm::normalize(Quat(1 + cosine, glm::cross(a, b)));
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace engine
