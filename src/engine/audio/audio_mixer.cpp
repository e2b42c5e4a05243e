/*
 * Maps parameter names to groups and turns their decibels into linear gain. Volumes are stored as
 * given and limited only when Gain reads them, so Volume returns the number that was set.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kDecibelsPerDecade = 20;

std::optional<AudioGroup> GroupOf(std::string_view parameter) {
  if (parameter == "MusicVolume") return AudioGroup::Music;
  if (parameter == "SfxVolume") return AudioGroup::Sfx;
  return std::nullopt;
}

}  // namespace

void AudioMixer::SetVolume(std::string_view parameter, float decibels) {
  if (const auto group = GroupOf(parameter)) groupVolumes[ToInt(*group)] = decibels;
}

std::optional<float> AudioMixer::Volume(std::string_view parameter) const {
  const auto group = GroupOf(parameter);
  return group ? std::optional(groupVolumes[ToInt(*group)]) : std::nullopt;
}

float AudioMixer::Gain(AudioGroup group) const {
  const float decibels = std::min(groupVolumes[ToInt(group)], kFullVolume);
  // -20 decibels give a factor of 0.1; at -80 or below the result is exactly 0.
  return decibels <= kSilence ? 0 : std::pow(10.0f, decibels / kDecibelsPerDecade);
}

}  // namespace engine
