#pragma once

#include "game/framework/singleton/singleton.h"
#include "game/prelude.h"

namespace game {

class TransformSkin;

// The arena of a location: where the fighters start, its bounds, the effect that opens a level, and the unlock stage.
class ConfigMap final : public SingletonMonoClass<ConfigMap> {
 public:
  FIELDS(posEnemy, posPlayer, transformSkin, collideRight, collideLeft, activeEffect)

  void AfterRead(const Reader& in) const;
  // Hides the stage, and drops an opening that has not called back yet.
  void Restart();
  // Plays the opening effect and calls back half a second later.
  void Active(Callback<> onActiveDone);

  void OpenTransformSkin(Node& target, bool isActiveGlowEffect, Callback<> callback);
  void OpenWithoutSetUp();
  void FinishTransformSkin();
  void Congratelation();
  void TransformWeapon();

  Ref<Node> posEnemy;
  Ref<Node> posPlayer;
  // Right and left as the player sees them.
  Ref<Node> collideRight;
  Ref<Node> collideLeft;

 private:
  void OnCreate() override { Restart(); }

  Ref<TransformSkin> transformSkin;
  Ref<Node> activeEffect;
  Tween delayTween;
};

}  // namespace game
