#pragma once

#include "game/prelude.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// The stage that lifts the player's fighter while it wins a skin or a weapon class. Hiding it ends what it was doing.
class TransformSkin final : public Component {
 public:
  FIELDS(glowCircle, transformGlow, effect)

  void AfterRead(const Reader& in) const;
  // After a second, rises under the target and lifts it; then calls back.
  void SetUp(Node& target, bool isActiveGlowEffect, Callback<> callback);
  void WithoutSetUp();
  void FinishTransformSkin();
  void Congratelation() { effect->SetActive(true); }
  void TransformWeapon();

 private:
  void OnDisable() override;
  Routine Rise(Ref<Node> target, bool isActiveGlowEffect, Callback<> callback);

  Ref<ParticleSystem> glowCircle;
  Ref<ParticleSystem> transformGlow;
  Ref<Node> effect;
  Tween lift;
};

}  // namespace game
