/*
 * Shares one lazily built mesh among copies of a handle through a common state, which holds a
 * finished mesh, the shapes to build it from, or both.
 */
#include "engine/graphics/mesh/mesh_handle.h"

#include "engine/content/codec.h"
#include "engine/graphics/mesh/mesh_shape.h"

namespace engine {

struct MeshHandle::State {
  std::shared_ptr<const Mesh> mesh;
  std::optional<MeshShape> shapes;
};

MeshHandle::MeshHandle(std::shared_ptr<const Mesh> mesh) {
  if (mesh) state = std::make_shared<State>(State{std::move(mesh), std::nullopt});
}

std::shared_ptr<const Mesh> MeshHandle::Get() const {
  if (!state) return nullptr;
  // The result is stored in the shared state, so later calls through other copies find it already
  // built.
  if (!state->mesh) state->mesh = std::make_shared<const Mesh>(state->shapes->Build());
  return state->mesh;
}

const MeshShape* MeshHandle::Shapes() const { return state && state->shapes ? &*state->shapes : nullptr; }

void MeshHandle::ReadFrom(const Reader& in) {
  if (in.IsNull()) {
    state = nullptr;
  } else if (in.IsText()) {
    *this = *in.As<Shared<MeshHandle>>();
  } else {
    state = std::make_shared<State>(State{nullptr, in.As<MeshShape>()});
  }
}

}  // namespace engine
