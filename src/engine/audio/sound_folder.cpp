/*
 * Finds a clip's length by walking the chunks of its WAV file, without reading the samples.
 * LengthOf keeps the answer, including the lack of one, so a file added after the first query goes
 * unnoticed.
 */
#include "engine/audio/sound_folder.h"

#include <cstdint>
#include <fstream>

namespace engine {
namespace {

constexpr int kByteRateOffset = 8;  // Within the format chunk.

std::string ReadTag(std::istream& file) {
  std::string tag(4, '\0');
  file.read(tag.data(), std::ssize(tag));
  return tag;
}

std::uint32_t ReadLittleEndian(std::istream& file) {
  std::uint32_t value = 0;
  // At the end of the file this yields 0xFF bytes, so the caller must check the stream before
  // using the number.
  for (int shift = 0; shift < 32; shift += 8) value |= static_cast<std::uint32_t>(file.get() & 0xFF) << shift;
  return value;
}

std::optional<float> ReadWavLength(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (ReadTag(file) != "RIFF") return std::nullopt;
  ReadLittleEndian(file);
  if (ReadTag(file) != "WAVE") return std::nullopt;

  std::uint32_t bytesPerSecond = 0;
  while (true) {
    const std::string chunk = ReadTag(file);
    const std::uint32_t size = ReadLittleEndian(file);
    if (!file) return std::nullopt;
    // RIFF pads chunks to an even size: one of 5 bytes is followed by the next after 6.
    const std::streampos nextChunk = file.tellg() + std::streamoff{size} + std::streamoff{size % 2};
    if (chunk == "fmt ") {
      file.ignore(kByteRateOffset);
      bytesPerSecond = ReadLittleEndian(file);
    } else if (chunk == "data" && bytesPerSecond > 0) {
      // 88200 bytes at 176400 per second last 0.5 seconds.
      return static_cast<float>(size) / static_cast<float>(bytesPerSecond);
    }
    file.seekg(nextChunk);
  }
}

}  // namespace

std::filesystem::path SoundFolder::PathOf(std::string_view clip) const { return folder / (std::string(clip) + ".wav"); }

std::optional<float> SoundFolder::LengthOf(std::string_view clip) {
  auto known = lengths.find(clip);
  if (known == lengths.end()) known = lengths.emplace(clip, ReadWavLength(PathOf(clip))).first;
  return known->second;
}

}  // namespace engine
