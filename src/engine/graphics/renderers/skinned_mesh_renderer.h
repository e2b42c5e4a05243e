#pragma once

#include <vector>

#include "engine/graphics/renderers/mesh_renderer.h"

namespace engine {

// Draws a mesh whose shapes each follow a bone, in one go and under one material. Bones are found by name below the
// node's parent; a shape without one follows the node itself.
class SkinnedMeshRenderer : public MeshRenderer {
 public:
  void Draw(View& view) override;
  [[nodiscard]] Vec3 VertexPosition(std::size_t index) override;
  // The mesh in its present pose, relative to the node's position and rotation. Empty without a mesh.
  [[nodiscard]] Mesh BakeMesh();

  void AfterRead(const Reader& in);

 private:
  [[nodiscard]] Node* FindBone(const std::string& name) const;
  [[nodiscard]] const Mat4& BoneMatrix(std::size_t run);
  [[nodiscard]] Mat4 UnscaledMatrix() const;
  void Pose(Mesh& target);

  MeshHandle boundMesh;
  std::vector<Ref<Node>> bones;  // One for each of `boundMesh`'s runs.
  std::shared_ptr<Mesh> posed;
};

}  // namespace engine
