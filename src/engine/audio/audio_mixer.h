#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/core/enum.h"

namespace engine {

ENUM(AudioGroup, Music, Sfx);

// The volume of each group in decibels, exposed as the parameters "MusicVolume" and "SfxVolume".
class AudioMixer {
 public:
  static constexpr float kFullVolume = 0;
  static constexpr float kSilence = -80;

  // Does nothing for a parameter that is not exposed.
  void SetVolume(std::string_view parameter, float decibels);
  [[nodiscard]] std::optional<float> Volume(std::string_view parameter) const;
  // The group's volume as a factor from 0 to 1.
  [[nodiscard]] float Gain(AudioGroup group) const;

 private:
  std::array<float, 2> groupVolumes{kFullVolume, kFullVolume};
};

}  // namespace engine
