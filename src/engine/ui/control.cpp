/*
 * Decides whether a control listens and where it takes taps, and turns its press state into a
 * look. `Press` and `Release` only record state; `Apply` derives the scale from it each time.
 */
#include "engine/ui/control.h"

#include "engine/audio/audio.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/tween/ease.h"
#include "engine/ui/box.h"

namespace engine {
namespace {

constexpr float kSpringBackSeconds = 0.4f;

bool MutesItsControls(const Node& node) {
  return std::ranges::any_of(node.Components(), [](const std::unique_ptr<Component>& component) {
    const auto* effect = dynamic_cast<const UiEffect*>(component.get());
    return effect && effect->IsEnabled() && effect->MutesControls();
  });
}

}  // namespace

bool Control::IsListening() const {
  if (!IsRunning() || !interactable) return false;
  for (const Node* holder = &GetNode(); holder; holder = holder->Parent()) {
    if (MutesItsControls(*holder)) return false;
  }
  return true;
}

// Negative margins widen it: a reach of 10 makes a width of 100 into 120.
Rect Control::TapRect() const { return Margins{-reach, -reach, -reach, -reach}.Shrink(Box::RectOf(GetNode())); }

void Control::Apply(Look& look) const {
  if (greys && !interactable) look.grey = true;
  if (const float depth = PressDepth(); depth != 0) look.Scale(LerpUnclamped(1.0f, pressScale, depth));
}

void Control::Press() { isPressed = true; }

void Control::Release() {
  isPressed = false;
  // In real time, so the spring back does not depend on game time.
  releaseTime = Time::RealNow();
}

void Control::PlaySound() const {
  if (!sound.Text().empty()) PerRun<Audio>().Play(sound.Text());
}

float Control::PressDepth() const {
  if (isPressed) return 1;
  // The elastic curve overshoots, so the depth dips below 0 and the control briefly passes its
  // resting size. The initial `releaseTime` of -1 is already longer ago than the spring lasts,
  // which gives 0.
  return 1 - Eased(Ease::OutElastic, Clamp01(static_cast<float>(Time::RealNow() - releaseTime) / kSpringBackSeconds));
}

}  // namespace engine
