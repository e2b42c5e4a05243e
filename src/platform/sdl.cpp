/*
 * Turns SDL's failures into exceptions and carries pictures between SDL surfaces and the engine's
 * bitmaps, copying the pixels only on the way in.
 */
#include "platform/sdl.h"

#include <fmt/core.h>

#include <stdexcept>

namespace platform {

using engine::Bitmap;
using engine::Rgba;

void FailInSdl(std::string_view attempt) {
  throw std::runtime_error(fmt::format("cannot {}: {}", attempt, SDL_GetError()));
}

Bitmap ToBitmap(SDL_Surface* made, std::string_view attempt) {
  // Owned before anything can fail, so that the surface is freed also when the conversion throws.
  const SurfacePointer original(made);
  const SurfacePointer surface(made ? SDL_ConvertSurfaceFormat(made, SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
  if (!surface) FailInSdl(attempt);
  const auto* pixels = static_cast<const Rgba*>(surface->pixels);
  return {{surface->w, surface->h}, {pixels, pixels + std::ptrdiff_t{surface->w} * surface->h}};
}

SurfacePointer AsSurface(const Bitmap& bitmap) {
  constexpr int kBytes = sizeof(Rgba);
  const auto [width, height] = bitmap.size;
  // The surface points into the bitmap, which must outlive it and stay unresized.
  return SurfacePointer(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(bitmap.pixels.data()), width, height,
                                                           kBytes * 8, kBytes * width, SDL_PIXELFORMAT_RGBA32));
}

}  // namespace platform
