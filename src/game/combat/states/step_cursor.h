#pragma once

#include <cmath>
#include <functional>
#include <vector>

namespace game {

// How far the current pass of a clip has played. A mark of 1 or more is never reached on this clock.
[[nodiscard]] inline float Fraction(float normalizedTime) { return normalizedTime - std::floor(normalizedTime); }

// Fires each step once per stay in a state, and at most one per frame, so that two marks inside one long frame still
// land as two hits.
class StepCursor {
 public:
  void Restart() { next = 0; }

  // The next step, if `time` has reached its mark; moves past it.
  template <class Step, class MarkOf = std::identity>
  [[nodiscard]] const Step* Advance(float time, const std::vector<Step>& steps, MarkOf markOf = {}) {
    if (next >= steps.size() || time < std::invoke(markOf, steps[next])) return nullptr;
    return &steps[next++];
  }

 private:
  std::size_t next = 0;
};

}  // namespace game
