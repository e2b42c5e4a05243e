#pragma once

#include <span>

#include "engine/graphics/bitmap.h"

namespace playtest {

// Frames of one size in one picture, at half their size, in rows from the top left.
[[nodiscard]] engine::Bitmap MakeStrip(std::span<const engine::Bitmap> frames);

}  // namespace playtest
