#pragma once

#include "game/weapons/effects/particle_controller.h"

namespace engine {
class Label;
}

namespace game {

// A pooled damage number, which pops up and shrinks away.
class DamageTxtCanvas final : public ParticleController {
 public:
  FIELDS_EXTENDING(ParticleController, damageTxt, rectTrans)

  void AfterRead(const Reader& in) const;
  // Starts afresh even while it is showing. `duration` is real time.
  void Pop(std::string text, Color color, float duration);

 private:
  Ref<Label> damageTxt;
  Ref<Node> rectTrans;
  Tween hide;
};

}  // namespace game
