/*
 * Frames a model for a square picture. The enabled mesh renderers first put their meshes into the
 * view, which are then turned, measured and given an orthographic camera that fits them. The order
 * matters: bounds taken before the turn would not match what is seen.
 */
#include "engine/graphics/portrait.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <limits>

#include "engine/graphics/renderers/mesh_renderer.h"
#include "engine/graphics/view.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr float kDistance = 100;
constexpr float kMargin = 1.1f;
// Outlines take the same share of every portrait, whatever the model's size.
constexpr float kOutlineScalePerUnit = 0.85f;

MeshBounds Measure(const View& view) {
  constexpr float kFar = std::numeric_limits<float>::max();
  // Starts inside out, so that the first vertex sets both corners.
  MeshBounds bounds{Vec3(kFar), Vec3(-kFar)};
  for (const MeshDraw& draw : view.meshes) {
    for (const MeshVertex& vertex : draw.mesh->vertices)
      bounds.Enclose(Vec3(draw.transform * Vec4(vertex.position, 1)));
  }
  return bounds;
}

}  // namespace

void ComposePortrait(View& view, const Node& model, const PortraitFraming& framing) {
  view.isStill = true;
  for (MeshRenderer* renderer : model.GetAllInChildren<MeshRenderer>()) {
    if (renderer->IsEnabled()) renderer->Draw(view);
  }
  if (view.meshes.empty()) return;

  // Undoes the model's own rotation first, so the framing alone decides which side shows.
  const Mat4 turn = glm::mat4_cast(FromEuler(framing.turn) * glm::inverse(model.Rotation()));
  for (MeshDraw& draw : view.meshes) draw.transform = turn * draw.transform;

  const MeshBounds bounds = Measure(view);
  const Vec3 extents = bounds.Extents();
  // A larger extent of 2 at zoom 1 gives 2.2, a view 4.4 units across; zoom 2 halves that.
  const float half = std::max(extents.x, extents.y) * kMargin / framing.zoom;
  const Vec3 eye = bounds.Center() + Vec3(-framing.focus.x * extents.x, framing.focus.y * extents.y, kDistance);
  const float depth = extents.z + half;
  view.SetCamera(eye, FromEuler({0, 180, 0}),
                 glm::orthoLH_NO(-half, half, -half, half, kDistance - depth, kDistance + depth));
  view.outlineScale = 2 * half * kOutlineScalePerUnit;
  view.SortMeshes();
}

}  // namespace engine
