#pragma once

#include "game/weapons/effects/particle_controller.h"

namespace game {

// Hides itself `time` seconds of real time after it was last shown.
class MuzzleFash final : public ParticleController {
 public:
  FIELDS_EXTENDING(ParticleController, time)

 private:
  void OnEnable() override;

  float time = 0;
  Tween tween;
};

// Hides itself when `particle` has played to its end, which a looping system never does.
class EffectDeActive final : public ParticleController {
 public:
  FIELDS_EXTENDING(ParticleController, particle, isEnable)
  void AfterRead(const Reader& in) const;

 private:
  void OnEnable() override;
  Routine HideWhenPlayed();

  Ref<ParticleSystem> particle;
  bool isEnable = true;
  RoutineHandle wait;
};

// A marker that an effect may carry. Pooled effects are never destroyed, so it does nothing.
class PEDestoryTimed final : public Component {};

}  // namespace game
