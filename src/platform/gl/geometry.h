#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/graphics/mesh/mesh.h"
#include "platform/gl/gl_object.h"

namespace platform {

// Vertices and indices on the GL side, at the attribute locations that the shaders name.
class Geometry {
 public:
  // Does nothing when this revision of the mesh is there already.
  void Upload(const engine::Mesh& mesh);
  void Upload(const engine::DrawList& list);
  void Draw(int firstIndex, std::size_t indexCount) const;

 private:
  void Fill(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices, GLenum usage);

  GlVertexArray array;
  GlBuffer vertexBuffer;
  GlBuffer indexBuffer;
  int revision = -1;
};

}  // namespace platform
