#include "game/combat/arena/slow_motion_controller.h"

#include "engine/scene/registry.h"

namespace game {
namespace {

// The way back to full speed must finish even when the switch goes with its scene.
struct TimeScaleTarget : Owner {};

}  // namespace

REGISTER_COMPONENT(SlowMotionController);

void SlowMotionController::EaseTimeScale(float from, float to) {
  slowTime.Kill();
  slowTime = TweenValue(&PerRun<TimeScaleTarget>(), from, to, slowSpeed, &Time::SetScale).InRealTime();
}

}  // namespace game
