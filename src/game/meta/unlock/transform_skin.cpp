/*
 * Raises a stage and a target node together after a wait, then reports back. SetUp silences both
 * particle effects and starts the routine; disabling the component kills both moves and hides the
 * extra effect.
 */
#include "game/meta/unlock/transform_skin.h"

#include "engine/content/unset_reference.h"
#include "engine/graphics/particles/particle_system.h"
#include "engine/scene/registry.h"

namespace game {
namespace {

constexpr float kWaitSeconds = 1;
constexpr float kRiseSeconds = 1;
constexpr float kStageHeight = 0.22f;
constexpr float kFighterHeight = 0.44f;

}  // namespace

REGISTER_COMPONENT(TransformSkin);

void TransformSkin::AfterRead(const Reader& in) const { UnsetReference::Refuse(*this, in); }

void TransformSkin::SetUp(Node& target, bool isActiveGlowEffect, Callback<> callback) {
  glowCircle->Stop();
  transformGlow->Stop();
  StartRoutine(Rise(&target, isActiveGlowEffect, std::move(callback)));
}

Routine TransformSkin::Rise(Ref<Node> target, bool isActiveGlowEffect, Callback<> callback) {
  co_await RealSeconds(kWaitSeconds);
  // Read after the wait, so the stage goes under the place where the target stands by then.
  const Vec3 place = target->Position();
  GetNode().SetPosition({place.x, 0, place.z});
  TweenMove(GetNode(), {place.x, kStageHeight, place.z}, kRiseSeconds);
  lift = TweenMove(*target, {place.x, kFighterHeight, place.z}, kRiseSeconds);
  co_await Until([this] { return !lift.IsActive(); });
  if (isActiveGlowEffect) glowCircle->Play();
  callback();
}

void TransformSkin::WithoutSetUp() { glowCircle->Play(); }
void TransformSkin::FinishTransformSkin() { glowCircle->Stop(); }
void TransformSkin::TransformWeapon() { transformGlow->Play(); }

void TransformSkin::OnDisable() {
  KillTweens(&GetNode());
  // The target is a different node, so killing this node's own tweens does not reach its lift,
  // which needs the stored handle.
  lift.Kill();
  if (effect) effect->SetActive(false);
}

}  // namespace game
