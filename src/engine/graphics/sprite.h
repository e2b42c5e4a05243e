#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"

namespace engine {

class Prefab;
class Reader;
class Texture;
struct Bitmap;

// The margins of a sprite that keep their size when it is stretched, in the sprite's own units.
struct Borders {
  float left = 0, bottom = 0, right = 0, top = 0;
};

struct PortraitFraming {
  Vec3 turn{0};    // Of the model, which is seen from +z.
  float zoom = 1;  // At 1 the whole model just fits.
  Vec2 focus{0};   // What lies in the middle: from -1 to 1 across the model.
};

// A picture as content names it: an SVG file, a portrait of a prefab's model or what a camera draws (see
// docs/graphics.md). Cheap to copy; an empty sprite paints plain colour.
struct Sprite {
  std::shared_ptr<Texture> texture;
  Vec2 size{0};  // What it measures when nothing stretches it.
  Borders borders;

  // An SVG file of the content, such as "images/ui/star.svg". Throws `ContentError` when there is none.
  [[nodiscard]] static Sprite Load(const std::string& file);
  [[nodiscard]] static Sprite OfColor(Color color);
  [[nodiscard]] static Sprite OfBitmap(Bitmap bitmap);
  // The prefab's meshes, drawn when the sprite is first seen.
  [[nodiscard]] static Sprite OfModel(const Prefab& model, const PortraitFraming& framing = {});

  void ReadFrom(const Reader& in);
  explicit operator bool() const { return texture != nullptr; }
  bool operator==(const Sprite& other) const { return texture == other.texture; }
};

}  // namespace engine
