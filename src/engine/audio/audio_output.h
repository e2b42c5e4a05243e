#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/audio/sound_folder.h"

namespace engine {

// One playing of a clip. Never reused, so a stale id addresses nothing.
enum class VoiceId : std::uint64_t { None };

// Where sound goes. It only obeys: which voices count as playing is decided by Audio on the
// frame clock, so a run takes the same course with and without a device.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  // In seconds; nothing when there is no such clip.
  [[nodiscard]] virtual std::optional<float> ClipLength(std::string_view clip) = 0;
  // `gain` is linear, from 0 to 1. A voice that does not loop ends by itself.
  virtual void Start(VoiceId voice, std::string_view clip, float gain, bool loop) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void SetGain(VoiceId voice, float gain) = 0;
  // Holds every voice where it is, including those started meanwhile.
  virtual void SetPaused(bool paused) = 0;
};

// Knows the clips of a folder and plays none of them.
class SilentAudioOutput : public AudioOutput {
 public:
  explicit SilentAudioOutput(std::filesystem::path soundFolder = {}) : sounds(std::move(soundFolder)) {}

  [[nodiscard]] std::optional<float> ClipLength(std::string_view clip) override { return sounds.LengthOf(clip); }
  void Start(VoiceId, std::string_view, float, bool) override {}
  void Stop(VoiceId) override {}
  void SetGain(VoiceId, float) override {}
  void SetPaused(bool) override {}

 private:
  SoundFolder sounds;
};

}  // namespace engine
