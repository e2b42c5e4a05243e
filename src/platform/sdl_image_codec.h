#pragma once

#include "engine/graphics/bitmap.h"

namespace platform {

// Picture files through SDL_image. Needs no display.
class SdlImageCodec final : public engine::ImageCodec {
 public:
  [[nodiscard]] engine::Bitmap Load(const std::filesystem::path& file) override;
  void SavePng(const engine::Bitmap& bitmap, const std::filesystem::path& file) override;
};

// Draws an SVG file `width` pixels wide. Throws `std::runtime_error`.
[[nodiscard]] engine::Bitmap RasterizeSvg(const std::filesystem::path& file, int width);

}  // namespace platform
