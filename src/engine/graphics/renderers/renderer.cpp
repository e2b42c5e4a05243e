/*
 * Keeps the list of running renderers and draws them in order for a view. `OnEnable` and
 * `OnDisable` maintain the list, and `DrawAll` filters it by layer, sorts it and calls each
 * `Draw`. The remaining functions turn and place flat pictures for derived renderers.
 */
#include "engine/graphics/renderers/renderer.h"

#include <tuple>

#include "engine/core/per_run.h"
#include "engine/graphics/renderers/draw_once.h"
#include "engine/graphics/view.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

struct Renderers {
  struct Turn {
    int order;
    float nearness;
    std::size_t seniority;
    Renderer* renderer;
  };

  std::vector<Renderer*> running;
  std::vector<Turn> turns;
};

}  // namespace

void Renderer::DrawAll(View& view, LayerMask layers) {
  auto& [running, turns] = PerRun<Renderers>();
  turns.clear();
  for (Renderer* renderer : running) {
    const Node& node = renderer->GetNode();
    if (layers.Has(node.layer)) {
      // The distance is negated so that an ascending sort puts the furthest first. The position in
      // the list settles ties, which keeps equal renderers from swapping places between frames.
      turns.push_back({renderer->order, -glm::distance(view.eye, node.Position()), turns.size(), renderer});
    }
  }
  std::ranges::sort(turns, {}, [](const auto& turn) { return std::tuple(turn.order, turn.nearness, turn.seniority); });
  for (const Renderers::Turn& turn : turns) turn.renderer->Draw(view);
  AddMeshesDrawnOnce(view, layers);
  // A still view keeps its meshes only.
  if (view.isStill) view.effects.Clear();
}

void Renderer::OnEnable() { PerRun<Renderers>().running.push_back(this); }

void Renderer::OnDisable() { std::erase(PerRun<Renderers>().running, this); }

Quat Renderer::FacingRotation(Facing facing, const View& view) const {
  if (facing == Facing::Local) return GetNode().Rotation();
  // Lays the picture flat and keeps only the node's turn about the vertical.
  if (facing == Facing::Ground) return FromEuler({90, GetNode().Euler().y, 0});
  return view.eyeRotation;
}

void Renderer::BeginFlat(View& view, Facing facing, bool onTop) const {
  const Node& node = GetNode();
  const Quat roll = facing == Facing::Camera ? AngleAxis(node.LocalEuler().z, kForward) : kNoRotation;
  view.effects.SetTransform(ComposeMatrix(node.Position(), FacingRotation(facing, view) * roll, node.WorldScale()));
  view.effects.SetOnTop(onTop);
}

}  // namespace engine
