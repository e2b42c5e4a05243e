#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/sprite.h"

namespace engine {

class TextLayout;

struct Paint {
  Color color{1, 1, 1, 1};
  bool grey = false;
  bool additive = false;
};

struct TextPaint {
  Color color{1, 1, 1, 1};
  Color outlineColor{0, 0, 0, 1};
  float outline = 0;  // In ems, up to `Font::kSpread`; 0.08 is a bold one.
  float shadow = 0;   // How far a copy in the outline's colour drops below the text, in ems.
};

// Unlit, blended triangles in painting order: the interface (in pixels from the bottom left) or the effects that a
// camera sees (in world space). It keeps its memory from frame to frame.
class DrawList {
 public:
  struct Vertex {
    Vec3 position;
    Vec2 uv;      // (0, 0) is the picture's bottom left.
    Rgba color;   // Premultiplied.
    float param;  // Pictures: how grey. Glyphs: the distance value at which the ink ends.
  };

  enum class Shading { Plain, Picture, TiledPicture, Glyphs };

  // A run of indices that is drawn in one go.
  struct Batch {
    Shading shading = Shading::Plain;
    const Texture* texture = nullptr;
    std::optional<Rect> clip;
    bool onTop = false;
    // In the interface: how wide the whole texture appears at most, and an SVG must be drawn; and at least.
    float pixelsWide = 0;
    float leastPixelsWide = 0;
    int firstIndex = 0;
    int indexCount = 0;
  };

  void Clear();

  // Maps the rectangles and points of the calls that follow into the list's space.
  void SetTransform(const Mat4& localToList) { transform = localToList; }
  // In a camera's list: whether what follows shows through solid things.
  void SetOnTop(bool value) { onTop = value; }
  // Confines what follows to `rect` (under the current transform) and to the clips already pushed. Interface only.
  void PushClip(const Rect& rect);
  void PopClip();

  void DrawSprite(const Sprite& sprite, const Rect& rect, const Paint& paint);
  // Keeps the sprite's borders at `borderScale` times their size, or less where `rect` is too small for them.
  void DrawSliced(const Sprite& sprite, const Rect& rect, const Paint& paint, float borderScale = 1);
  // Draws the part of the sprite under a triangle fan, whose points run from (0, 0) to (1, 1) across `rect`.
  void DrawFan(const Sprite& sprite, const Rect& rect, std::span<const Vec2> fan, const Paint& paint);
  // Plain colour whose alpha is multiplied by `alphas`, which are spread evenly from the bottom to the top.
  void DrawFade(const Rect& rect, std::span<const float> alphas, const Paint& paint);
  void DrawText(const TextLayout& text, const TextPaint& paint);
  // Draws a triangle strip whose vertices are already in the list's space. A tiled picture repeats along u.
  void DrawStrip(const Texture* texture, std::span<const Vertex> strip, bool tiled = false);

  [[nodiscard]] static Vertex MakeVertex(const Vec3& position, Vec2 uv, const Paint& paint);

  [[nodiscard]] std::span<const Vertex> Vertices() const { return vertices; }
  [[nodiscard]] std::span<const std::uint32_t> Indices() const { return indices; }
  [[nodiscard]] std::span<const Batch> Batches() const { return batches; }

 private:
  void UseBatch(Shading shading, const Texture* texture, float pixelsWide);
  void UseSprite(const Sprite& sprite, Vec2 drawnSize);
  void AddTriangle(std::size_t a, std::size_t b, std::size_t c);
  void AddQuad(const Rect& rect, const Rect& uv, Vertex look);
  void AddGlyphs(const TextLayout& text, const Color& color, float outline, float drop);
  [[nodiscard]] Vec3 ToList(Vec2 point) const;

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<Batch> batches;
  std::vector<Rect> clips;
  Mat4 transform{1};
  bool onTop = false;
};

}  // namespace engine
