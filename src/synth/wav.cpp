/*
 * Builds a WAV file in memory as nested chunks, each a four-letter tag, a 32-bit body size and the
 * body. The outer chunk wraps the format description and the interleaved samples.
 */
#include "synth/wav.h"

#include <cstdint>

namespace synth {
namespace {

constexpr int kPcm = 1;
constexpr int kChannels = std::tuple_size_v<Stereo>;
constexpr int kBitsPerSample = 16;
constexpr int kBytesPerFrame = kChannels * kBitsPerSample / 8;

template <class Integer>
void Append(std::string& bytes, Integer value) {
  // The lowest byte goes first whatever the host's byte order: 0x1234 becomes 34 12.
  for (std::size_t i = 0; i < sizeof value; ++i) bytes += static_cast<char>(value >> (8 * i));
}

std::string Chunk(std::string tag, const std::string& body) {
  Append<std::uint32_t>(tag, body.size());
  return tag + body;
}

std::string Format() {
  std::string bytes;
  Append<std::uint16_t>(bytes, kPcm);
  Append<std::uint16_t>(bytes, kChannels);
  Append<std::uint32_t>(bytes, kSampleRate);
  Append<std::uint32_t>(bytes, kSampleRate * kBytesPerFrame);
  Append<std::uint16_t>(bytes, kBytesPerFrame);
  Append<std::uint16_t>(bytes, kBitsPerSample);
  return bytes;
}

std::string Frames(const Stereo& sound) {
  std::string bytes;
  // The first channel's length governs, so the other must be as long. Samples must stay within -1
  // to 1, where 1 becomes 32767.
  for (std::size_t i = 0; i < sound[0].size(); ++i) {
    for (const Samples& samples : sound) Append(bytes, static_cast<std::int16_t>(std::lround(samples[i] * INT16_MAX)));
  }
  return bytes;
}

}  // namespace

std::string EncodeWav(const Stereo& sound) {
  return Chunk("RIFF", "WAVE" + Chunk("fmt ", Format()) + Chunk("data", Frames(sound)));
}

}  // namespace synth
