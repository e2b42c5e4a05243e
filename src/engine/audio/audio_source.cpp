/*
 * Starts voices on the run's Audio and remembers their ids, so that Stop and IsPlaying cover
 * one-shots as well as the main clip. Play replaces just the voice it started before.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/core/per_run.h"
#include "engine/scene/registry.h"

namespace engine {

REGISTER_COMPONENT(AudioSource, ACTION(Play), ACTION(Stop));

void AudioSource::Play() {
  PerRun<Audio>().Stop(clipVoice);
  clipVoice = StartVoice(clip.Text(), loop);
}

void AudioSource::PlayOneShot(std::string_view oneShot) { StartVoice(oneShot, false); }

void AudioSource::Stop() {
  for (const VoiceId voice : std::exchange(voices, {})) PerRun<Audio>().Stop(voice);
}

bool AudioSource::IsPlaying() const {
  return std::ranges::any_of(voices, [](VoiceId voice) { return PerRun<Audio>().IsPlaying(voice); });
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

VoiceId AudioSource::StartVoice(std::string_view name, bool looping) {
  if (!IsEnabled() || !GetNode().IsActive()) return VoiceId::None;
  Audio& audio = PerRun<Audio>();
  // Drops ended voices so that the list does not grow with each shot. The None of an unknown clip
  // goes the same way.
  std::erase_if(voices, [&](VoiceId voice) { return !audio.IsPlaying(voice); });
  return voices.emplace_back(audio.Play(name, {group, volume, looping}));
}

}  // namespace engine
