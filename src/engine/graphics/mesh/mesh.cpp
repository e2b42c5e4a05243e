/*
 * Joins and transforms triangle lists while the measured box and the revision number stay in step
 * with them. Append transforms just the vertices it adds and widens the box by those, whereas
 * Commit measures from scratch. Both finish in Enclose, which raises the revision.
 */
#include "engine/graphics/mesh/mesh.h"

#include <cmath>
#include <utility>

namespace engine {
namespace {

// The rescaling cancels any stretch in `matrix`, so a hull keeps its outline widths under scale. A
// zero result is returned as it is, since there is no length to divide by.
Vec3 TurnedKeepingLength(const glm::mat3& matrix, const Vec3& direction) {
  const Vec3 turned = matrix * direction;
  const float squared = glm::dot(turned, turned);
  return squared > 0 ? turned * std::sqrt(glm::dot(direction, direction) / squared) : turned;
}

}  // namespace

MeshBounds MeshBounds::Transformed(const Mat4& transform) const {
  const Vec3 center(transform * Vec4(Center(), 1));
  Vec3 extents{0};
  // Absolute columns give the reach along each axis: half sizes (2, 1, 1) turned a quarter about y
  // become (1, 1, 2).
  for (int axis = 0; axis < 3; ++axis) extents += glm::abs(Vec3(transform[axis])) * Extents()[axis];
  return {center - extents, center + extents};
}

void Mesh::Clear() {
  vertices.clear();
  indices.clear();
  boneRuns.clear();
  Commit();
}

void Mesh::Append(const Mesh& other, const Mat4& transform) {
  if (other.vertices.empty()) return;
  const auto first = static_cast<std::uint32_t>(vertices.size());
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  TransformVertices(std::span(vertices).subspan(first), transform);

  // A reflection reverses the winding, so two corners swap to keep the outside facing out.
  const bool mirrored = Mirrors(transform);
  for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
    const std::uint32_t b = first + other.indices[i + 1];
    const std::uint32_t c = first + other.indices[i + 2];
    indices.insert(indices.end(), {first + other.indices[i], mirrored ? c : b, mirrored ? b : c});
  }
  for (const BoneRun& run : other.boneRuns) boneRuns.push_back({run.bone, first + run.first, run.count});

  // Starting from a real vertex keeps the origin out of the box when the mesh lies elsewhere.
  if (first == 0) bounds = {vertices.front().position, vertices.front().position};
  Enclose(first);
}

void Mesh::Commit() {
  bounds = vertices.empty() ? MeshBounds{} : MeshBounds{vertices.front().position, vertices.front().position};
  Enclose(0);
}

void Mesh::Enclose(std::size_t firstVertex) {
  for (const MeshVertex& vertex : std::span(vertices).subspan(firstVertex)) bounds.Enclose(vertex.position);
  ++revision;
}

glm::mat3 NormalMatrix(const Mat4& transform) {
  const glm::mat3 m(transform);
  // Cofactors need no division by the determinant. For scale (2, 1, 1) they are (1, 2, 2), which
  // tips normals away from the stretched axis.
  const glm::mat3 cofactors(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1]));
  return Mirrors(transform) ? cofactors * -1.0f : cofactors;
}

bool Mirrors(const Mat4& transform) { return glm::determinant(glm::mat3(transform)) < 0; }

void TransformVertices(std::span<MeshVertex> vertices, const Mat4& transform) {
  const glm::mat3 linear(transform);
  const Vec3 offset(transform[3]);
  const glm::mat3 normals = NormalMatrix(transform);
  for (MeshVertex& vertex : vertices) {
    vertex.position = linear * vertex.position + offset;
    vertex.normal = TurnedKeepingLength(normals, vertex.normal);
    vertex.hull = TurnedKeepingLength(normals, vertex.hull);
  }
}

}  // namespace engine
