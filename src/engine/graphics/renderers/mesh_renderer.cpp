/*
 * Hands its mesh to the view with the node's world matrix, and tells others, such as
 * ParticleSystem, where single vertices are.
 */
#include "engine/graphics/renderers/mesh_renderer.h"

#include "engine/graphics/view.h"
#include "engine/scene/registry.h"

namespace engine {

REGISTER_COMPONENT(MeshRenderer);

void MeshRenderer::Draw(View& view) {
  if (mesh) view.AddMesh(mesh.Get(), material, GetNode().WorldMatrix(), order);
}

// Expects a mesh to be set and an index within its vertices.
Vec3 MeshRenderer::VertexPosition(std::size_t index) {
  return GetNode().TransformPoint(mesh->vertices[index].position);
}

}  // namespace engine
