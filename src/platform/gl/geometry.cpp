/*
 * Copies vertices and indices into GL buffers and describes their layout in a vertex array, which
 * drawing then only has to bind. Each upload fills the buffers before it sets the attributes,
 * because an attribute keeps the vertex buffer that is bound when it is set. A mesh is sent again
 * only when its revision changes, a draw list on each call.
 */
#include "platform/gl/geometry.h"

#include <cstddef>

namespace platform {
namespace {

using engine::MeshVertex;
using FlatVertex = engine::DrawList::Vertex;

// Counts up from 0 to 5, so the order must stay in step with the shaders.
enum Location : GLuint { kPosition, kUv, kColor, kParam, kNormal, kHull };

// GL takes offsets into a buffer as pointers.
const void* AsOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

template <class Vertex>
void SetAttribute(Location location, int components, std::size_t offset, GLenum type = GL_FLOAT) {
  glEnableVertexAttribArray(location);
  // Types other than floats are normalised, so a colour byte of 255 reaches the shader as 1.
  glVertexAttribPointer(location, components, type, type != GL_FLOAT, sizeof(Vertex), AsOffset(offset));
}

template <class Vertex>
void SetCommonAttributes() {
  SetAttribute<Vertex>(kPosition, 3, offsetof(Vertex, position));
  SetAttribute<Vertex>(kUv, 2, offsetof(Vertex, uv));
  SetAttribute<Vertex>(kColor, 4, offsetof(Vertex, color), GL_UNSIGNED_BYTE);
}

}  // namespace

void Geometry::Upload(const engine::Mesh& mesh) {
  if (revision == mesh.Revision()) return;
  // The first upload expects the mesh to stay as it is; a later one shows that it changes, and
  // asks for streaming.
  Fill(std::as_bytes(std::span(mesh.vertices)), mesh.indices, revision < 0 ? GL_STATIC_DRAW : GL_STREAM_DRAW);
  SetCommonAttributes<MeshVertex>();
  SetAttribute<MeshVertex>(kParam, 1, offsetof(MeshVertex, glow));
  SetAttribute<MeshVertex>(kNormal, 3, offsetof(MeshVertex, normal));
  SetAttribute<MeshVertex>(kHull, 3, offsetof(MeshVertex, hull));
  revision = mesh.Revision();
}

void Geometry::Upload(const engine::DrawList& list) {
  Fill(std::as_bytes(list.Vertices()), list.Indices(), GL_STREAM_DRAW);
  SetCommonAttributes<FlatVertex>();
  SetAttribute<FlatVertex>(kParam, 1, offsetof(FlatVertex, param));
}

void Geometry::Draw(int firstIndex, std::size_t indexCount) const {
  glBindVertexArray(array);
  // `firstIndex` counts indices, while GL wants bytes: 6 becomes 24.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                 AsOffset(firstIndex * sizeof(std::uint32_t)));
}

void Geometry::Fill(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices, GLenum usage) {
  // The vertex array comes first, since it records the index buffer's binding; otherwise that
  // would land in whichever array was bound before.
  glBindVertexArray(array);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), usage);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
}

}  // namespace platform
