#include "game/weapons/effects/self_hiding_effects.h"

#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/scene/registry.h"

namespace game {

REGISTER_COMPONENT(MuzzleFash);
REGISTER_COMPONENT(EffectDeActive);
REGISTER_COMPONENT(PEDestoryTimed);

void MuzzleFash::OnEnable() {
  tween.Kill();
  tween = DelayedCall(time, {this, [this] { GetNode().SetActive(false); }});
}

void EffectDeActive::OnEnable() {
  if (!isEnable) return;
  wait.Stop();
  wait = StartRoutine(HideWhenPlayed());
}

Routine EffectDeActive::HideWhenPlayed() {
  co_await Until([this] { return particle->Time() == particle->Duration(); });
  GetNode().SetActive(false);
}

}  // namespace game
