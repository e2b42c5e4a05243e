/*
 * Works out which state the fighter's animator graph would move to from a given state, by matching
 * its transitions against made-up parameters. The constructor loads the graph and makes sure that
 * its machine is where the later lookups expect it.
 */
#include "game/combat/checks/graph_probe.h"

#include "engine/content/content.h"

namespace game {

GraphProbe::GraphProbe() : graph(Content::Load<AnimatorGraph>(kPath)) {
  const std::vector<AnimatorLayer>& layers = graph->layers;
  const auto machine = std::ranges::find_if(layers, [](const AnimatorLayer& layer) { return !layer.states.empty(); });
  // The size is tested first, so `begin() + kLayer` is formed only when there are exactly three
  // layers.
  if (layers.size() != kLayer + 1 || machine != layers.begin() + kLayer) {
    throw ContentError(std::string(kPath) + ".json", "layers", "needs two empty layers and then the machine");
  }
}

const AnimatorState* GraphProbe::After(const AnimatorState& state, Values values) const {
  Parameters parameters(graph->parameters);
  parameters.Set(ParameterId("Health"), 1);
  for (const auto& [name, value] : values) parameters.Set(ParameterId(name), static_cast<float>(value));
  // Comes after the caller's values, so one given for a parameter that the state discards is
  // dropped too.
  parameters.Clear(state.discards);
  const Transition* transition = graph->layers[kLayer].FirstMatch(state, 1, parameters);
  return transition ? &States()[transition->to] : nullptr;
}

const AnimatorState* GraphProbe::Reaction(int hitIndex) const {
  return After(Idle(), {{"Hit", 1}, {"HitIndex", hitIndex}});
}

}  // namespace game
