#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh/mesh.h"

namespace engine {

struct Lighting {
  Vec3 lightDirection{0.18f, 0.74f, 0.62f};  // Towards the light.
  // What scenery is multiplied by, facing the light and facing away.
  Color lightColor = kWhite;
  Color shadeColor{0.62f, 0.64f, 0.8f};
  Color fogColor = kWhite;
  float fogStart = 1000;
  float fogEnd = 2000;
};

struct MeshDraw {
  std::shared_ptr<const Mesh> mesh;
  Material material;
  Mat4 transform{1};
  int order = 0;
  float depth = 0;
};

// All that one camera sees, ready for the host to draw. It keeps its memory from frame to frame.
class View {
 public:
  void Clear();
  void SetCamera(Vec3 position, Quat rotation, const Mat4& projection);
  // Leaves out a mesh that cannot be seen.
  void AddMesh(std::shared_ptr<const Mesh> mesh, const Material& material, const Mat4& transform, int order = 0);
  // Into drawing order: solid meshes from the front, so that what they hide costs little, then blended ones from the
  // back.
  void SortMeshes();

  // In world units.
  [[nodiscard]] float OutlineWidth(const MeshDraw& draw) const;

  Vec3 eye{0};
  Quat eyeRotation = kNoRotation;
  Mat4 worldToClip{1};
  float farClip = 0;
  Color background = kClear;
  Lighting lighting;
  // A still is kept for later: it holds meshes only, and none that will change.
  bool isStill = false;
  // When above 0, replaces the way outlines widen with distance.
  float outlineScale = 0;

  std::vector<MeshDraw> meshes;
  DrawList effects;

 private:
  [[nodiscard]] bool Sees(const MeshBounds& bounds, const Mat4& transform) const;

  std::array<Vec4, 6> frustum{};
  float heightPerDistance = 0;
};

}  // namespace engine
