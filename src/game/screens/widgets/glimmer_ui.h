#pragma once

#include "engine/ui/box.h"
#include "game/prelude.h"

namespace game {

// A shine that, some time after it is enabled, begins to sweep across its node again and again.
class GlimmerUI final : public Component {
 public:
  FIELDS(glimmer, frequency)

  void SetupGlimmer();

 private:
  void OnEnable() override;
  void OnDisable() override { tweenGlimmer.Kill(); }
  void Sweep();
  void MoveToStart();
  // From the middle to where the shine is just out of sight.
  [[nodiscard]] float Reach() const;

  Ref<Box> glimmer;
  // Seconds before the first sweep.
  float frequency = 1.5f;
  // The wait, and then the sweep.
  Tween tweenGlimmer;
};

}  // namespace game
