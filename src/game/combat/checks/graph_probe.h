#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>

#include "engine/animation/animator_graph.h"
#include "game/prelude.h"

namespace game {

// Asks the stick figure's graph where it would go, without running any behaviour.
class GraphProbe {
 public:
  static constexpr std::string_view kPath = "animation/fighter";
  static constexpr int kLayer = 2;

  // Parameters by name; all others are 0, but for a "Health" of 1.
  using Values = std::initializer_list<std::pair<std::string_view, int>>;

  // Throws `ContentError` unless the graph's one machine is on layer 2.
  GraphProbe();

  [[nodiscard]] const AnimatorGraph& Graph() const { return *graph; }
  [[nodiscard]] const std::vector<AnimatorState>& States() const { return graph->layers[kLayer].states; }
  [[nodiscard]] const AnimatorState& Idle() const { return States().front(); }
  // The state that follows `state` once its clip has played; null when it stays.
  [[nodiscard]] const AnimatorState* After(const AnimatorState& state, Values values = {}) const;
  // The state that a hit with that "HitIndex" leads to.
  [[nodiscard]] const AnimatorState* Reaction(int hitIndex) const;

 private:
  std::shared_ptr<const AnimatorGraph> graph;
};

// Whether there is a state and it has a behaviour of that type.
template <class Behaviour>
[[nodiscard]] bool Has(const AnimatorState* state) {
  return state && state->Find<Behaviour>();
}

}  // namespace game
