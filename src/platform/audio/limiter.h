#pragma once

#include <algorithm>
#include <cmath>
#include <span>

namespace platform {

// Turns the mix down at once when sounds pile up beyond full scale, and lets it come back over about 0.1 s.
class Limiter {
 public:
  static constexpr float kCeiling = 0.97f;

  void Apply(std::span<float> samples) {
    for (float& sample : samples) {
      peak = std::max({peak * kPeakKept, std::abs(sample), kCeiling});
      sample *= kCeiling / peak;
    }
  }

 private:
  static constexpr float kPeakKept = 0.99995f;

  float peak = kCeiling;
};

}  // namespace platform
