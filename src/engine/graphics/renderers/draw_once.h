#pragma once

#include "engine/graphics/material.h"
#include "engine/graphics/mesh/mesh_handle.h"
#include "engine/scene/layers.h"

namespace engine {

class View;

// Shows a mesh, without a node, in this frame only. The material is copied.
void DrawMeshOnce(const MeshHandle& mesh, const Mat4& transform, const Material& material, int layer);

// For cameras: this frame's meshes on `layers`.
void AddMeshesDrawnOnce(View& view, LayerMask layers);

}  // namespace engine
