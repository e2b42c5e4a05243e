#pragma once

#include "engine/graphics/bitmap.h"

namespace platform {

// The pixels of a window that the game's picture takes: all of them from 9:21 to 3:4, and the middle beyond that.
[[nodiscard]] inline engine::Rect Letterbox(engine::PixelSize window) {
  constexpr float kNarrowest = 9.0f / 21;
  constexpr float kWidest = 3.0f / 4;
  const engine::Vec2 whole = glm::max(window.ToVec2(), 1.0f);
  const engine::Vec2 size = glm::ceil(glm::min(whole, engine::Vec2(whole.y * kWidest, whole.x / kNarrowest)));
  const engine::Vec2 corner = glm::floor((whole - size) / 2.0f);
  return engine::Rect::Between(corner, corner + size);
}

}  // namespace platform
