#pragma once

#include <string>

#include "engine/audio/clip_name.h"
#include "engine/ui/effect.h"

namespace engine {

// Shows and hides a screen by fading it, in real time. Showing cancels a running hide; a hiding screen is deaf to taps;
// a finished hide deactivates the node.
class ScreenAnimation final : public UiEffect {
 public:
  FIELDS(startHidden, showSeconds, hideSeconds, showSound, hideSound, showEvent, hideEvent)

  void Show(bool instant = false);
  void Hide(bool instant = false);
  // Active and not on its way out.
  [[nodiscard]] bool IsShown() const;

  void Apply(Look& look) const override { look.alpha *= opacity; }
  [[nodiscard]] bool MutesControls() const override { return isHiding; }

  // Hides the screen before its first frame, unless it has been shown by then.
  bool startHidden = false;

 private:
  void OnStart() override;
  void Update() override;
  void FinishHiding();

  float showSeconds = 0.15f;
  float hideSeconds = 0.12f;
  // Sounds and named events; an instant change has neither.
  ClipName showSound;
  ClipName hideSound;
  std::string showEvent;
  std::string hideEvent;

  float opacity = 1;
  bool isHiding = false;
};

}  // namespace engine
