#pragma once

#include <memory>

#include "engine/core/math.h"

namespace engine {

class Texture;

// The margins of a sprite that keep their size when it is stretched, in the sprite's own units.
struct Borders {
  float left = 0, bottom = 0, right = 0, top = 0;
};

// A picture as content names it: an SVG file, a portrait of a prefab's model or what a camera draws (see
// docs/graphics.md). Cheap to copy; an empty sprite paints plain colour.
struct Sprite {
  std::shared_ptr<Texture> texture;
  Vec2 size{0};  // What it measures when nothing stretches it.
  Borders borders;

  explicit operator bool() const { return texture != nullptr; }
  bool operator==(const Sprite& other) const { return texture == other.texture; }
};

}  // namespace engine
