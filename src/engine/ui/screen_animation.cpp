/*
 * Fades a screen by moving an opacity that is multiplied into its look. Show activates the node
 * and lets Update raise the opacity; Hide normally just sets a flag, and Update lowers the opacity
 * until FinishHiding deactivates the node.
 */
#include "engine/ui/screen_animation.h"

#include "engine/audio/audio.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/scene/registry.h"
#include "engine/ui/named_events.h"

namespace engine {
namespace {

void Announce(const ClipName& sound, const std::string& event) {
  if (!sound.Text().empty()) PerRun<Audio>().Play(sound.Text());
  if (!event.empty()) NamedEvents::Raise(event);
}

// A duration of zero gives a full step, so the fade ends in one update; 0.15 seconds at 0.015 a
// frame gives steps of 0.1.
float FadeStep(float seconds) { return seconds > 0 ? Time::RealDelta() / seconds : 1; }

}  // namespace

REGISTER_COMPONENT(ScreenAnimation, ACTION(Show), ACTION(Hide));

void ScreenAnimation::Show(bool instant) {
  const bool wasShown = IsShown();
  // Only an inactive screen starts from nothing; one caught at 0.4 while hiding rises again from
  // there.
  if (!GetNode().IsActiveSelf()) opacity = 0;
  if (instant) opacity = 1;
  // Cleared before activation, so that an OnStart that comes after it does not hide the screen
  // again.
  startHidden = false;
  isHiding = false;
  GetNode().SetActive(true);
  if (!wasShown && !instant) Announce(showSound, showEvent);
}

void ScreenAnimation::Hide(bool instant) {
  if (instant || !IsRunning()) {
    FinishHiding();
  } else if (!isHiding) {
    isHiding = true;
    Announce(hideSound, hideEvent);
  }
}

bool ScreenAnimation::IsShown() const { return GetNode().IsActiveSelf() && !isHiding; }

void ScreenAnimation::OnStart() {
  if (startHidden) FinishHiding();
}

void ScreenAnimation::Update() {
  opacity = Clamp01(opacity + (isHiding ? -FadeStep(hideSeconds) : FadeStep(showSeconds)));
  if (isHiding && opacity == 0) FinishHiding();
}

void ScreenAnimation::FinishHiding() {
  isHiding = false;
  // Leaves the screen opaque for whoever activates the node without Show.
  opacity = 1;
  GetNode().SetActive(false);
}

}  // namespace engine
