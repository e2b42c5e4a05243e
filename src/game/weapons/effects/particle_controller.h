#pragma once

#include "game/prelude.h"

namespace engine {
class MeshHandle;
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

namespace game {

// The handle by which a pool and its users know a copy of an effect. It never hides the copy by itself.
class ParticleController : public Component {
 public:
  FIELDS(trans, gameObj, meshFilter, particles)

  virtual void ChangeColorParticle(Color color);
  // The start colour of its first system, which a recolour sets; none without a system.
  [[nodiscard]] std::optional<Color> MainColor() const;
  void ChangeMesh(const MeshHandle& mesh);
  void LocalScale(Vec3 parentScale, Vec3 meshScale);

  // Both name the copy's own node: the one to place it, the other to show and hide it.
  Ref<Node> trans;
  Ref<Node> gameObj;

 private:
  // Only on an effect that borrows a weapon's shape.
  Ref<MeshRenderer> meshFilter;
  // The systems that a recolour reaches.
  std::vector<Ref<ParticleSystem>> particles;
};

}  // namespace game
