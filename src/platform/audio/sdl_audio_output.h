#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/audio/sound_folder.h"
#include "platform/audio/limiter.h"

struct Mix_Chunk;

namespace platform {

// Plays the WAV files of a folder through SDL2_mixer, each loaded on first use; one long clip at a time is streamed
// instead. Without an audio device it stays silent and is otherwise the same.
class SdlAudioOutput final : public engine::AudioOutput {
 public:
  explicit SdlAudioOutput(std::filesystem::path soundFolder);
  ~SdlAudioOutput() override;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  [[nodiscard]] bool HasDevice() const { return !voiceOfChannel.empty(); }

  [[nodiscard]] std::optional<float> ClipLength(std::string_view clip) override { return sounds.LengthOf(clip); }
  void Start(engine::VoiceId voice, std::string_view clip, float gain, bool loop) override;
  void Stop(engine::VoiceId voice) override;
  void SetGain(engine::VoiceId voice, float gain) override;
  void SetPaused(bool isPaused) override;

 private:
  using Chunk = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;

  struct Stream;

  // False when the stream is taken or cannot read the file.
  [[nodiscard]] bool StartStream(engine::VoiceId voice, std::string_view clip, float gain, bool loop);
  void StartOnChannel(engine::VoiceId voice, std::string_view clip, float gain, bool loop);
  [[nodiscard]] bool IsStreamed(engine::VoiceId voice) const;
  [[nodiscard]] Mix_Chunk* Load(std::string_view clip);
  void FreeSilentChunksOverBudget();
  [[nodiscard]] std::optional<int> ChannelOf(engine::VoiceId voice) const;

  engine::SoundFolder sounds;
  std::map<std::string, Chunk, std::less<>> chunks;
  std::vector<engine::VoiceId> voiceOfChannel;
  std::unique_ptr<Stream> stream;
  bool paused = false;
  // Only the audio thread touches it.
  Limiter limiter;
};

}  // namespace platform
