#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_output.h"
#include "engine/core/ref.h"

namespace engine {

struct Playback {
  AudioGroup group = AudioGroup::Sfx;
  float volume = 1;
  bool loop = false;
};

// The run's sound: `PerRun<Audio>()`. It plays clips by name through the `AudioOutput` that the host provides, and
// knows no clips without one. Sound runs on real time.
class Audio : public Owner {
 public:
  Audio();
  ~Audio();

  // In seconds; nothing when there is no such clip.
  [[nodiscard]] std::optional<float> ClipLength(std::string_view clip) const;
  // Plays over whatever else is playing. An unknown clip gives `VoiceId::None`.
  VoiceId Play(std::string_view clip, Playback playback = {});
  void Stop(VoiceId id);
  // True also while it is held by a pause.
  [[nodiscard]] bool IsPlaying(VoiceId id) const;

  // Holds every voice where it is. The game pauses; the host suspends while the application is in the background.
  void SetPaused(bool paused);
  [[nodiscard]] bool IsPaused() const { return isPaused; }
  void SetSuspended(bool suspended);

  AudioMixer mixer;

 private:
  struct Voice {
    VoiceId id;
    Playback playback;
    float secondsLeft;
    float gain;
  };

  void Advance();
  [[nodiscard]] bool IsHeld() const { return isPaused || isSuspended; }
  [[nodiscard]] float GainOf(const Playback& playback) const { return playback.volume * mixer.Gain(playback.group); }

  AudioOutput& output;
  std::vector<Voice> voices;
  std::uint64_t voicesStarted = 0;
  bool isPaused = false;
  bool isSuspended = false;
};

}  // namespace engine
