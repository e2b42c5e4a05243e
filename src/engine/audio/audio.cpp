/*
 * Keeps its own list of voices and counts each one down on real time, while the output is merely
 * told what to do. Play adds a voice, Advance runs in the presentation phase to age voices and
 * pass on changed gains, and a voice leaves the list when its time is up or Stop is called.
 */
#include "engine/audio/audio.h"

#include <algorithm>

#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

AudioOutput& HostOutput() {
  AudioOutput* provided = FindService<AudioOutput>();
  return provided ? *provided : PerRun<SilentAudioOutput>();
}

}  // namespace

Audio::Audio() : output(HostOutput()) { World::On(Phase::Presentation) += {this, &Audio::Advance}; }

Audio::~Audio() {
  for (const Voice& voice : voices) output.Stop(voice.id);
  output.SetPaused(false);
}

std::optional<float> Audio::ClipLength(std::string_view clip) const { return output.ClipLength(clip); }

VoiceId Audio::Play(std::string_view clip, Playback playback) {
  const std::optional<float> length = ClipLength(clip);
  if (!length) return VoiceId::None;

  // Counting up before use makes the first id 1, which leaves 0 for None.
  const Voice voice{VoiceId{++voicesStarted}, playback, *length, GainOf(playback)};
  voices.push_back(voice);
  output.Start(voice.id, clip, voice.gain, playback.loop);
  return voice.id;
}

void Audio::Stop(VoiceId id) {
  if (std::erase_if(voices, [id](const Voice& voice) { return voice.id == id; }) > 0) output.Stop(id);
}

bool Audio::IsPlaying(VoiceId id) const { return std::ranges::find(voices, id, &Voice::id) != voices.end(); }

void Audio::SetPaused(bool paused) {
  isPaused = paused;
  // Pause and suspension are separate flags, so lifting one does not resume sound while the other
  // still holds.
  output.SetPaused(IsHeld());
}

void Audio::SetSuspended(bool suspended) {
  isSuspended = suspended;
  output.SetPaused(IsHeld());
}

void Audio::Advance() {
  for (Voice& voice : voices) {
    // A looping voice keeps its full length here, so it lasts until it is stopped.
    if (!IsHeld() && !voice.playback.loop) voice.secondsLeft -= Time::RealDelta();
    const float gain = GainOf(voice.playback);
    if (std::exchange(voice.gain, gain) != gain) output.SetGain(voice.id, gain);
  }
  std::erase_if(voices, [](const Voice& voice) { return voice.secondsLeft <= 0; });
}

}  // namespace engine
