/*
 * Converts colours between floats and bytes, clamping to 0..1 on the way to bytes.
 */
#include "engine/graphics/bitmap.h"

namespace engine {

Rgba ToRgba(const Color& color) {
  // Adding 0.5 makes the cast round: 0.5 becomes 128.
  const auto byte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Color ToColor(Rgba bytes) {
  const auto channel = [](std::uint8_t byte) { return static_cast<float>(byte) / 255; };
  return {channel(bytes.r), channel(bytes.g), channel(bytes.b), channel(bytes.a)};
}

}  // namespace engine
