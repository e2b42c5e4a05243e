#pragma once

#include "engine/graphics/material.h"
#include "engine/graphics/mesh/mesh_handle.h"
#include "engine/graphics/renderers/renderer.h"

namespace engine {

// Draws a mesh where its node stands.
class MeshRenderer : public Renderer {
 public:
  void Draw(View& view) override;
  // Where one of the mesh's vertices is in the world now.
  [[nodiscard]] virtual Vec3 VertexPosition(std::size_t index);

  MeshHandle mesh;
  Material material;
  FIELDS_EXTENDING(Renderer, mesh, material)
};

}  // namespace engine
