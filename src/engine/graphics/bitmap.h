#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct PixelSize {
  int width = 0;
  int height = 0;

  bool operator==(const PixelSize&) const = default;
  [[nodiscard]] Vec2 ToVec2() const { return {static_cast<float>(width), static_cast<float>(height)}; }
};

// A colour in four bytes, as pictures and vertices hold it.
struct Rgba {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;

  bool operator==(const Rgba&) const = default;
};

[[nodiscard]] Rgba ToRgba(const Color& color);
[[nodiscard]] Color ToColor(Rgba bytes);

// A picture in memory: straight alpha, top row first.
struct Bitmap {
  PixelSize size;
  std::vector<Rgba> pixels;
};

// The host's picture files. Both operations throw `std::runtime_error` when they fail.
class ImageCodec {
 public:
  virtual ~ImageCodec() = default;
  // Decodes a PNG or JPEG file.
  [[nodiscard]] virtual Bitmap Load(const std::filesystem::path& file) = 0;
  virtual void SavePng(const Bitmap& bitmap, const std::filesystem::path& file) = 0;
};

}  // namespace engine
