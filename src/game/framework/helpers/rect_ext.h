#pragma once

#include "game/prelude.h"

namespace game::RectExt {

// The corner with the least x and y: the top left one where y runs downwards.
[[nodiscard]] inline Vec2 TopLeft(const Rect& rect) { return rect.Min(); }
[[nodiscard]] inline Vec2 Center(const Rect& rect) { return rect.Center(); }

// Multiplies each edge's offset from the pivot, which is the centre unless given.
[[nodiscard]] inline Rect ScaleSizeBy(const Rect& rect, Vec2 scale, std::optional<Vec2> pivotPoint = {}) {
  const Vec2 pivot = pivotPoint.value_or(rect.Center());
  return Rect::Between(pivot + (rect.Min() - pivot) * scale, pivot + (rect.Max() - pivot) * scale);
}

[[nodiscard]] inline Rect ScaleSizeBy(const Rect& rect, float scale, std::optional<Vec2> pivotPoint = {}) {
  return ScaleSizeBy(rect, Vec2(scale), pivotPoint);
}

}  // namespace game::RectExt
