#include "engine/graphics/view.h"

#include <tuple>

namespace engine {

void View::Clear() {
  meshes.clear();
  effects.Clear();
  background = kClear;
  lighting = {};
  isStill = false;
  outlineScale = 0;
}

void View::SetCamera(Vec3 position, Quat rotation, const Mat4& projection) {
  eye = position;
  eyeRotation = rotation;
  worldToClip = projection * glm::inverse(ComposeMatrix(position, rotation, kOne));
  heightPerDistance = 2 / projection[1][1];
  const Mat4 rows = glm::transpose(worldToClip);
  frustum = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
             rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

void View::AddMesh(std::shared_ptr<const Mesh> mesh, const Material& material, const Mat4& transform, int order) {
  if (mesh->indices.empty() || material.IsDissolved() || glm::determinant(glm::mat3(transform)) == 0) return;
  if (!isStill && !Sees(mesh->Bounds(), transform)) return;
  meshes.push_back({std::move(mesh), material, transform, order});
}

void View::SortMeshes() {
  for (MeshDraw& draw : meshes) {
    // Measured to the far side, so that the ground and the sky come after what stands in front of them.
    const MeshBounds bounds = draw.mesh->Bounds().Transformed(draw.transform);
    draw.depth = glm::distance(eye, bounds.Center()) + glm::length(bounds.Extents());
  }
  // A dissolving mesh follows the solid ones because it may lie exactly on one of them.
  std::ranges::sort(meshes, {}, [](const MeshDraw& draw) {
    const bool isBlended = draw.material.IsBlended();
    return std::tuple(isBlended, draw.order, draw.material.IsDissolving(), isBlended ? -draw.depth : draw.depth);
  });
}

bool View::Sees(const MeshBounds& bounds, const Mat4& transform) const {
  return std::ranges::all_of(frustum, [&](const Vec4& worldPlane) {
    const Vec4 plane = worldPlane * transform;
    const float reach = glm::dot(glm::abs(Vec3(plane)), bounds.Extents());
    return glm::dot(plane, Vec4(bounds.Center(), 1)) + reach >= 0;
  });
}

// Lines keep roughly their width on the screen, within limits, and shrink with an object that is scaled away.
float View::OutlineWidth(const MeshDraw& draw) const {
  constexpr float kUsualFrameHeight = 8;
  constexpr float kThinnest = 0.9f;
  constexpr float kThickest = 1.7f;
  constexpr float kSmallScale = 0.4f;
  const float frameHeight = glm::distance(eye, Vec3(draw.transform[3])) * heightPerDistance;
  const float byDistance = std::clamp(frameHeight / kUsualFrameHeight, kThinnest, kThickest);
  const float byScale = std::min(1.0f, glm::length(Vec3(draw.transform[1])) / kSmallScale);
  return draw.material.outlineWidth * (outlineScale > 0 ? outlineScale : byDistance * byScale);
}

}  // namespace engine
