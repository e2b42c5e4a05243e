/*
 * Derives integers, floats and points from one 64-bit generator, so results depend on the seed and
 * on the order and number of earlier draws.
 */
#include "engine/core/random.h"

#include "engine/core/per_run.h"

namespace engine {

// SplitMix64.
std::uint64_t RandomStream::Next() {
  std::uint64_t z = state += 0x9e3779b97f4a7c15;
  z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
  z = (z ^ z >> 27) * 0x94d049bb133111eb;
  return z ^ z >> 31;
}

int RandomStream::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, because `max - min` can overflow an int.
  const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float RandomStream::Range(float min, float max) {
  // A float holds 24 bits exactly, so `t` can reach both 0 and 1.
  constexpr std::uint64_t kSteps = (1 << 24) - 1;
  const float t = static_cast<float>(Next() & kSteps) / static_cast<float>(kSteps);
  return std::clamp(LerpUnclamped(min, max, t), std::min(min, max), std::max(min, max));
}

Vec3 RandomStream::InsideUnitSphere() {
  // Each try costs three draws, and the number of tries varies.
  while (true) {
    const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (glm::dot(point, point) <= 1) return point;
  }
}

RandomStream& Random::Stream() { return PerRun<RandomStream>(); }

}  // namespace engine
