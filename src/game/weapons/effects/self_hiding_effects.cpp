/*
 * Hides an effect some time after it is shown, by a delayed call or by a routine that watches its
 * particles. Each OnEnable cancels the wait of the showing before, which could otherwise hide the
 * new one too early.
 */
#include "game/weapons/effects/self_hiding_effects.h"

#include "engine/graphics/particles/particle_system.h"
#include "engine/graphics/renderers/mesh_renderer.h"
#include "engine/scene/registry.h"

namespace game {

REGISTER_COMPONENT(MuzzleFash);
REGISTER_COMPONENT(EffectDeActive);
REGISTER_COMPONENT(PEDestoryTimed);

void MuzzleFash::OnEnable() {
  tween.Kill();
  tween = DelayedCall(time, {this, [this] { GetNode().SetActive(false); }});
}

// With isEnable off no wait is started, so only then may the particle be unset.
void EffectDeActive::AfterRead(const Reader& in) const { in.Require(particle || !isEnable, "needs a particle"); }

void EffectDeActive::OnEnable() {
  if (!isEnable) return;
  wait.Stop();
  wait = StartRoutine(HideWhenPlayed());
}

Routine EffectDeActive::HideWhenPlayed() {
  co_await Until([this] { return particle->PlaybackTime() == particle->duration; });
  GetNode().SetActive(false);
}

}  // namespace game
