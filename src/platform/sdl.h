#pragma once

#include <SDL.h>

#include <memory>
#include <string_view>

#include "engine/graphics/bitmap.h"

namespace platform {

// Throws `std::runtime_error`: "cannot <attempt>: <what SDL says>".
[[noreturn]] void FailInSdl(std::string_view attempt);

template <auto Free>
struct FreeWith {
  void operator()(auto* object) const { Free(object); }
};

using SurfacePointer = std::unique_ptr<SDL_Surface, FreeWith<SDL_FreeSurface>>;

// Takes over a surface that SDL just made; null fails as `attempt`.
[[nodiscard]] engine::Bitmap ToBitmap(SDL_Surface* made, std::string_view attempt);
// A surface that borrows the bitmap's pixels.
[[nodiscard]] SurfacePointer AsSurface(const engine::Bitmap& bitmap);

}  // namespace platform
