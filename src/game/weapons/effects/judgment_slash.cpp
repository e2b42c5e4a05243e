/*
 * Each time the node is enabled, a routine scatters its child slashes around it one by one, then
 * disables the node.
 */
#include "game/weapons/effects/judgment_slash.h"

#include "engine/scene/registry.h"

namespace game {
namespace {

Vec3 RandomWithin(Vec3 halfRange) {
  Vec3 value{};
  for (int axis = 0; axis < 3; ++axis) value[axis] = Random::Range(-halfRange[axis], halfRange[axis]);
  return value;
}

}  // namespace

REGISTER_COMPONENT(JudgmentSlash);

void JudgmentSlash::OnEnable() {
  // A routine left from an earlier enable would go on moving slashes and hide the node before the
  // new run ends.
  slashing.Stop();
  // The slashes of the last run would otherwise all appear at once.
  for (const Ref<Node>& slash : childSlash) slash->SetActive(false);
  slashing = StartRoutine(Slash());
}

Routine JudgmentSlash::Slash() {
  for (const Ref<Node>& slash : childSlash) {
    slash->SetPosition(GetNode().Position() + RandomWithin(randomPos));
    slash->SetRotation(GetNode().Rotation() * FromEuler(RandomWithin(randomRot)));
    slash->SetActive(true);
    // The wait also follows the last slash: 5 slashes at 0.1 seconds hide after about 0.5.
    co_await Seconds(delayTime);
  }
  GetNode().SetActive(false);
}

}  // namespace game
