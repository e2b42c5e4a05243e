/*
 * Stands in for a sound output in tests, and writes small WAV files. Start ties a voice to its
 * clip name, and later calls for that voice are noted under that name. A clip has a length only if
 * lengths lists it.
 */
#pragma once

#include <cstdint>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_output.h"

namespace testing_support {

// An output with made-up clips, which notes what it is told.
class RecordingAudio final : public engine::AudioOutput {
 public:
  std::optional<float> ClipLength(std::string_view clip) override {
    const auto found = lengths.find(std::string(clip));
    return found == lengths.end() ? std::nullopt : std::optional(found->second);
  }
  void Start(engine::VoiceId voice, std::string_view clip, float gain, bool /*loop*/) override {
    started.emplace_back(clip);
    // This must come before SetGain, which looks the name up with clips.at and would throw for an
    // unknown voice.
    clips[voice] = clip;
    SetGain(voice, gain);
  }
  void Stop(engine::VoiceId voice) override { stopped.push_back(clips.at(voice)); }
  void SetGain(engine::VoiceId voice, float gain) override { gains[clips.at(voice)] = gain; }
  void SetPaused(bool paused) override { isPaused = paused; }

  std::map<std::string, float> lengths{{"hit", 2}, {"tap", 0.5f}, {"tune", 10}, {"march", 10}};
  std::vector<std::string> started;
  std::vector<std::string> stopped;
  std::map<std::string, float> gains;
  bool isPaused = false;

 private:
  std::map<engine::VoiceId, std::string> clips;
};

// Writes mono 16-bit sound at one level, with a chunk of odd size ahead of the samples.
inline void WriteWav(const std::filesystem::path& path, std::uint32_t sampleRate, std::uint32_t sampleCount,
                     bool withOddChunk = true) {
  std::ofstream file(path, std::ios::binary);
  const auto put = [&](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) file.put(static_cast<char>(value >> 8 * i));
  };
  file << "RIFF";
  // The size counts what follows it: 4 bytes for WAVE, 24 for the format chunk and 8 for the data
  // header make 36. The odd chunk adds 8 + 3 + 1 = 12.
  put((withOddChunk ? 48 : 36) + 2 * sampleCount, 4);
  file << "WAVEfmt ";
  for (const std::uint32_t field : {16u, 0x00010001u, sampleRate, 2 * sampleRate, 0x00100002u}) put(field, 4);
  if (withOddChunk) {
    file << "note";
    // The size is 3 though 4 bytes follow, because the padding to an even length is not counted.
    put(3, 4);
    file << "abc_";
  }
  file << "data";
  put(2 * sampleCount, 4);
  for (std::uint32_t i = 0; i < sampleCount; ++i) put(8000, 2);
}

}  // namespace testing_support
