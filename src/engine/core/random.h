#pragma once

#include <cstdint>
#include <iterator>

#include "engine/core/math.h"

namespace engine {

// A small generator that gives the same sequence on every platform.
class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed = 0) : state(seed) {}

  std::uint64_t Next();
  // Excludes `max`; gives `min` when the range is empty.
  int Range(int min, int max);
  // Includes both ends, which may be reversed.
  float Range(float min, float max);
  float Value() { return Range(0.0f, 1.0f); }
  Vec3 InsideUnitSphere();

 private:
  std::uint64_t state;
};

// The run's seeded source. Looks that may or may not be computed, such as particles, keep a stream of their own.
class Random {
 public:
  [[nodiscard]] static RandomStream& Stream();
  static int Range(int min, int max) { return Stream().Range(min, max); }
  static float Range(float min, float max) { return Stream().Range(min, max); }
  static float Value() { return Stream().Value(); }
  static Vec3 InsideUnitSphere() { return Stream().InsideUnitSphere(); }

  // `items` must not be empty.
  template <class Items>
  static auto& Pick(Items& items) {
    return items[Range(0, static_cast<int>(std::size(items)))];
  }
};

}  // namespace engine
