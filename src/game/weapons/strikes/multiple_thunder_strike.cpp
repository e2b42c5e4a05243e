#include "game/weapons/strikes/multiple_thunder_strike.h"

#include "engine/scene/registry.h"

namespace game {
namespace {

constexpr float kTimeWait = 0.05f;

}  // namespace

REGISTER_COMPONENT(MultipleThunderStrike);

void MultipleThunderStrike::Action() {
  for (const Ref<Node>& bolt : multiObject) bolt->SetActive(false);
  StartRoutine(CastMulti());
}

Routine MultipleThunderStrike::CastMulti() {
  for (const Ref<Node>& bolt : multiObject) {
    // The row is mirrored by a half turn; turning each bolt as far again stands it upright.
    bolt->SetLocalRotation(GetNode().Rotation());
    bolt->SetActive(true);
    co_await Seconds(kTimeWait);
  }
}

}  // namespace game
