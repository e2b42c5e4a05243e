#pragma once

#include "game/prelude.h"

namespace game {

// Sets and fades one exposed volume of the mixer, in decibels. Fades run on game time; a new one replaces the last,
// but setting the volume at once does not stop it.
class AudioMixerController : public Component {
 public:
  FIELDS(volumeParam)

  void SetVolume(float val);
  void SetVolume(float value, float duration);
  // 0 for a parameter that the mixer does not expose.
  [[nodiscard]] float GetVolume() const;

  void Mute();
  void Unmute();
  void ToMute(float duration);
  void ToUnmute(float duration);

 private:
  std::string volumeParam;
  Tween fade;
};

}  // namespace game
