#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/bitmap.h"

namespace engine {

struct MeshBounds {
  Vec3 min{0};
  Vec3 max{0};

  [[nodiscard]] Vec3 Center() const { return (min + max) * 0.5f; }
  [[nodiscard]] Vec3 Extents() const { return (max - min) * 0.5f; }
  void Enclose(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  // The smallest upright box round this one after `transform`.
  [[nodiscard]] MeshBounds Transformed(const Mat4& transform) const;
};

struct MeshVertex {
  Vec3 position{0};
  Vec3 normal{0, 1, 0};
  Vec2 uv{0};
  Rgba color{};
  Vec3 hull{0};    // Where the outline pushes it, in outline widths.
  float glow = 0;  // How far it ignores light and shade.
};

// Triangles that are clockwise when seen from outside. After writing to the lists directly, call `Commit`.
class Mesh {
 public:
  // Consecutive vertices that are modelled in the space of one bone.
  struct BoneRun {
    std::string bone;
    std::size_t first = 0;
    std::size_t count = 0;
  };

  // Empties the mesh and keeps its memory.
  void Clear();
  // Combines `other`, moved by `transform`, into this mesh.
  void Append(const Mesh& other, const Mat4& transform = Mat4{1});
  // Measures the mesh again and has it sent to the screen anew.
  void Commit();

  [[nodiscard]] const MeshBounds& Bounds() const { return bounds; }
  [[nodiscard]] int Revision() const { return revision; }

  std::string name;
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<BoneRun> boneRuns;

 private:
  void Enclose(std::size_t firstVertex);

  MeshBounds bounds;
  int revision = 0;
};

// The matrix that turns normals along with `transform`, up to their length. Defined for scale zero too.
[[nodiscard]] glm::mat3 NormalMatrix(const Mat4& transform);
[[nodiscard]] bool Mirrors(const Mat4& transform);
void TransformVertices(std::span<MeshVertex> vertices, const Mat4& transform);

}  // namespace engine
