#pragma once

#include "game/prelude.h"

namespace game {

// An interval of floats. Only `Validate` puts its ends in order.
struct Range {
  FIELDS(min, max)

  [[nodiscard]] static Range By(float min, float max) { return {min, max}; }

  [[nodiscard]] float Length() const { return max - min; }
  // Both ends are possible.
  [[nodiscard]] float Random() const { return engine::Random::Range(min, max); }
  // A half rounds to the even integer.
  [[nodiscard]] int RandomInt() const { return static_cast<int>(std::nearbyint(Random())); }
  [[nodiscard]] bool InRange(float value) const { return min <= value && value <= max; }
  void Validate() {
    if (min > max) std::swap(min, max);
  }
  // The length of the overlap.
  [[nodiscard]] float IntersectValue(Range range) const {
    return std::max(0.0f, std::min(max, range.max) - std::max(min, range.min));
  }
  [[nodiscard]] float Lerp(float t) const { return engine::Lerp(min, max, t); }
  [[nodiscard]] float InverLerp(float value) const { return InverseLerp(min, max, value); }
  [[nodiscard]] std::string ToString() const { return fmt::format("({}, {}", min, max); }

  float min = 0;
  float max = 0;
};

}  // namespace game
