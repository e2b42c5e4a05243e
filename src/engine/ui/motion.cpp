/*
 * Changes a node's look as real time passes, as a repeating swing or a single entrance. Both work
 * from Progress, which stays at 0 during the delay and then grows by 1 every `seconds`.
 */
#include "engine/ui/motion.h"

#include "engine/core/time.h"
#include "engine/scene/registry.h"
#include "engine/tween/ease.h"

namespace engine {
namespace {

// The part of an entrance in which the node fades in.
constexpr float kFadeInPart = 0.3f;

}  // namespace

REGISTER_COMPONENT(IdleMotion, ACTION(Restart));
REGISTER_COMPONENT(Entrance, ACTION(Restart));

void TimedEffect::Restart() { startTime = Time::RealNow(); }

float TimedEffect::Progress() const {
  return std::max(0.0f, static_cast<float>(Time::RealNow() - startTime) - delay) / seconds;
}

void IdleMotion::Apply(Look& look) const {
  const float turns = Progress();
  // Rises from 0 to 1 and falls back once a turn: 0.5 after a quarter, 1 after a half.
  const float swing = (1 - std::cos(2 * kPi * turns)) / 2;
  look.Move(bob * swing);
  look.Turn(rock * std::sin(2 * kPi * turns) + spin * turns);
  look.Scale(1 + pulse * swing);
  look.alpha *= 1 - blink * swing;
}

void Entrance::Apply(Look& look) const {
  const float progress = Progress();
  if (progress >= 1) return;
  // This easing passes 1 before it settles, so the offset briefly changes sign, and the scale
  // needs the unclamped blend to overshoot too.
  const float arrived = Eased(Ease::OutBack, progress);
  look.Move(from * (1 - arrived));
  look.Scale(LerpUnclamped(scale, 1.0f, arrived));
  look.alpha *= InverseLerp(0, kFadeInPart, progress);
}

}  // namespace engine
