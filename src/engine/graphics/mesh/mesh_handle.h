#pragma once

#include <memory>

#include "engine/graphics/mesh/mesh.h"

namespace engine {

class Reader;
struct MeshShape;

// A mesh that its holders share. As a field it is a list of shapes, or the path of one, and is built when first used.
class MeshHandle {
 public:
  MeshHandle() = default;
  // The caller may keep `mesh` and go on changing it.
  MeshHandle(std::shared_ptr<const Mesh> mesh);
  explicit MeshHandle(Mesh mesh) : MeshHandle(std::make_shared<const Mesh>(std::move(mesh))) {}

  explicit operator bool() const { return state != nullptr; }
  // Null for an empty handle.
  [[nodiscard]] std::shared_ptr<const Mesh> Get() const;
  const Mesh& operator*() const { return *Get(); }
  const Mesh* operator->() const { return Get().get(); }
  // What content built it from; null for a mesh that code made.
  [[nodiscard]] const MeshShape* Shapes() const;

  void ReadFrom(const Reader& in);
  friend bool operator==(const MeshHandle&, const MeshHandle&) = default;

 private:
  struct State;
  std::shared_ptr<State> state;
};

}  // namespace engine
