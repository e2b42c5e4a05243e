/*
 * Recolours, reshapes and resizes one copy of an effect, and does without the mesh when its
 * reference is unset.
 */
#include "game/weapons/effects/particle_controller.h"

#include "engine/graphics/particles/particle_system.h"
#include "engine/graphics/renderers/mesh_renderer.h"
#include "engine/scene/registry.h"

namespace game {

REGISTER_COMPONENT(ParticleController);

void ParticleController::ChangeColorParticle(Color color) {
  for (const Ref<ParticleSystem>& system : particles) system->SetStartColor(color);
}

std::optional<Color> ParticleController::MainColor() const {
  // The first reference can be null even in a filled list, so both are tested before the colour is
  // read.
  if (particles.empty() || !particles.front()) return std::nullopt;
  return particles.front()->startColor;
}

void ParticleController::ChangeMesh(const MeshHandle& mesh) {
  if (meshFilter) meshFilter->mesh = mesh;
}

void ParticleController::LocalScale(Vec3 parentScale, Vec3 meshScale) {
  GetNode().SetLocalScale(parentScale);
  if (meshFilter) meshFilter->GetNode().SetLocalScale(meshScale);
}

}  // namespace game
