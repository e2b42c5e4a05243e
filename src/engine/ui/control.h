#pragma once

#include <string>

#include "engine/audio/clip_name.h"
#include "engine/ui/effect.h"

namespace engine {

// Something that a finger works. It takes the taps on its node's rectangle even while it is deaf to them; when it is
// not interactable it is also greyed, with all below it.
class Control : public UiEffect {
 public:
  FIELDS(interactable, greys, reach, pressScale, sound)

  // Enabled, interactable, and in no group or hiding screen that mutes it.
  [[nodiscard]] bool IsListening() const;
  // The rectangle that takes taps, in the node's space.
  [[nodiscard]] Rect TapRect() const;
  void Apply(Look& look) const override;

  // For the pointer, which calls them only while the control listens. `Release` ends every press.
  virtual void Press();
  void Release();
  virtual void Click() {}

  bool interactable = true;

 protected:
  void PlaySound() const;

 private:
  [[nodiscard]] float PressDepth() const;

  bool greys = true;
  // How far beyond its rectangle it takes taps.
  float reach = 0;
  float pressScale = 1;
  ClipName sound;

  bool isPressed = false;
  double releaseTime = -1;
};

}  // namespace engine
