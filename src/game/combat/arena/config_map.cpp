/*
 * Runs the scene side of a level's opening and of the skin stage. Restart comes first, from
 * OnCreate, and hides the stage; Active replays the effect and sets a delayed callback, which a
 * later Restart kills. OpenTransformSkin places and shows the stage below a target, and the
 * remaining calls are handed straight to transformSkin.
 */
#include "game/combat/arena/config_map.h"

#include "engine/content/unset_reference.h"
#include "engine/scene/registry.h"
#include "game/combat/game_event.h"
#include "game/meta/unlock/transform_skin.h"

namespace game {
namespace {

constexpr float kOpeningSeconds = 0.5f;
constexpr float kHiddenStageHeight = -10;

}  // namespace

REGISTER_COMPONENT(ConfigMap);

void ConfigMap::AfterRead(const Reader& in) const { UnsetReference::Refuse(*this, in, {"collideLeft"}); }

void ConfigMap::Restart() {
  delayTween.Kill();
  if (transformSkin) transformSkin->GetNode().SetActive(false);
}

void ConfigMap::Active(Callback<> onActiveDone) {
  // An effect starts afresh only when it is shown anew.
  activeEffect->SetActive(false);
  activeEffect->SetActive(true);
  GameEvent::OnPlayOnShotSound(SoundEvent::Turn);
  delayTween = DelayedCall(kOpeningSeconds, std::move(onActiveDone));
}

void ConfigMap::OpenTransformSkin(Node& target, bool isActiveGlowEffect, Callback<> callback) {
  Node& stage = transformSkin->GetNode();
  // Only x and z follow the target; the height is fixed, so a target at (3, 0, 5) puts the stage
  // at (3, -10, 5).
  stage.SetPosition({target.Position().x, kHiddenStageHeight, target.Position().z});
  stage.SetActive(true);
  transformSkin->SetUp(target, isActiveGlowEffect, std::move(callback));
}

void ConfigMap::OpenWithoutSetUp() { transformSkin->WithoutSetUp(); }
void ConfigMap::FinishTransformSkin() { transformSkin->FinishTransformSkin(); }
void ConfigMap::Congratelation() { transformSkin->Congratelation(); }
void ConfigMap::TransformWeapon() { transformSkin->TransformWeapon(); }

}  // namespace game
