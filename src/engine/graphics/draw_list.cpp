/*
 * Turns sprites, fades, strips and text into one shared set of vertices and indices, cut into
 * batches. A drawing call first picks its batch through UseBatch or UseSprite and then appends
 * triangles, which are counted into the last batch. The transform, the innermost clip and the
 * on-top flag are read at the time of the call, so they must be set before it. Only the last batch
 * can be extended, which keeps the painting order.
 */
#include "engine/graphics/draw_list.h"

#include <array>

#include "engine/graphics/font.h"
#include "engine/graphics/text_layout.h"
#include "engine/graphics/texture.h"

namespace engine {
namespace {

// Goes round the rectangle from the bottom left; DrawSprite and AddQuad split it into two
// triangles along the diagonal from the first corner.
const std::array<Vec2, 4> kCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

// How much two facing borders must shrink to fit into `room`.
float FitFactor(float borders, float room) { return borders > room ? room / borders : 1; }

}  // namespace

void DrawList::Clear() {
  vertices.clear();
  indices.clear();
  batches.clear();
  clips.clear();
  // The transform and the flag are reset too, or the next frame would start with the last one's.
  transform = Mat4{1};
  onTop = false;
}

void DrawList::PushClip(const Rect& rect) {
  const Vec2 a(ToList(rect.Min()));
  const Vec2 b(ToList(rect.Max()));
  // A transform that mirrors swaps the corners, so they are put in order again. The clip stays
  // upright even under a rotation.
  const Rect clip = Rect::Between(glm::min(a, b), glm::max(a, b));
  // Each entry already includes the ones below it, so the last alone is the whole clip, and
  // popping it restores the one before.
  clips.push_back(clips.empty() ? clip : clip.Intersection(clips.back()));
}

// Needs a clip that was pushed before; popping an empty vector is undefined.
void DrawList::PopClip() { clips.pop_back(); }

void DrawList::DrawSprite(const Sprite& sprite, const Rect& rect, const Paint& paint) {
  DrawFan(sprite, rect, kCorners, paint);
}

void DrawList::DrawSliced(const Sprite& sprite, const Rect& rect, const Paint& paint, float borderScale) {
  const Vec2 low(sprite.borders.left, sprite.borders.bottom);
  const Vec2 high(sprite.borders.right, sprite.borders.top);
  const Vec2 both = (low + high) * borderScale;
  // Without borders, or at a border scale of 0, there is nothing to slice, and going on would
  // divide by a scale of 0.
  if (both == Vec2(0)) return DrawSprite(sprite, rect, paint);
  if (paint.color.a <= 0 || rect.IsEmpty()) return;

  // One factor serves both axes, so the corners keep their proportions: borders adding up to 40 by
  // 40 in a rectangle of 20 by 60 shrink by min(0.5, 1) = 0.5.
  const float scale = borderScale * std::min(FitFactor(both.x, rect.width), FitFactor(both.y, rect.height));
  const std::array edges{rect.Min(), rect.Min() + low * scale, rect.Max() - high * scale, rect.Max()};
  const std::array uvs{Vec2(0), low / sprite.size, 1.0f - high / sprite.size, Vec2(1)};
  // The size passed is that of the whole picture at the borders' scale, not that of the rectangle,
  // since the borders set how finely it is sampled.
  UseSprite(sprite, sprite.size * scale);
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      const auto cell = [&](const std::array<Vec2, 4>& cuts) {
        return Rect::Between({cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y});
      };
      // A short middle is cut, not squeezed: squeezed, it would be sampled so coarsely that it showed as a seam.
      const Vec2 unsqueezed = cell(edges).Size() / (sprite.size * scale);
      Rect uv = cell(uvs);
      // With a sprite 100 wide, borders of 20 and a rectangle 70 wide, the middle is 30 wide and
      // shows 0.3 of the picture instead of 0.6. An axis without borders is left to stretch.
      if (both.x > 0) uv.width = std::min(uv.width, unsqueezed.x);
      if (both.y > 0) uv.height = std::min(uv.height, unsqueezed.y);
      AddQuad(cell(edges), uv, MakeVertex(kZero, {}, paint));
    }
  }
}

void DrawList::DrawFan(const Sprite& sprite, const Rect& rect, std::span<const Vec2> fan, const Paint& paint) {
  // Leaves before a batch is begun, so that what cannot be seen does not split the batches around
  // it.
  if (paint.color.a <= 0 || rect.IsEmpty()) return;
  UseSprite(sprite, rect.Size());
  const std::size_t first = vertices.size();
  for (const Vec2 point : fan) vertices.push_back(MakeVertex(ToList(rect.At(point)), point, paint));
  // All triangles share the first point, so n points give n - 2 of them.
  for (std::size_t i = 2; i < fan.size(); ++i) AddTriangle(first, first + i - 1, first + i);
}

void DrawList::DrawFade(const Rect& rect, std::span<const float> alphas, const Paint& paint) {
  // Stops lie at stop / (count - 1): three alphas sit at 0, 0.5 and 1. With fewer than two, the
  // loop below never runs, so this never divides by zero.
  const auto corner = [&](float x, std::size_t stop) {
    Paint faded = paint;
    faded.color.a *= alphas[stop];
    return MakeVertex(ToList(rect.At({x, static_cast<float>(stop) / static_cast<float>(alphas.size() - 1)})), {},
                      faded);
  };
  for (std::size_t top = 1; top < alphas.size(); ++top) {
    DrawStrip(nullptr, std::array{corner(0, top - 1), corner(1, top - 1), corner(0, top), corner(1, top)});
  }
}

// Whole layers go on one after the other, so that no outline covers a neighbouring letter.
void DrawList::DrawText(const TextLayout& text, const TextPaint& paint) {
  if (paint.color.a <= 0) return;
  UseBatch(Shading::Glyphs, &CurrentFont().Atlas(), 0);
  // The outline and shadow fade along with the text.
  const Color dark = paint.outlineColor.WithAlpha(paint.outlineColor.a * paint.color.a);
  // The shadow takes the outline's width as well, so it has the shape of the outlined letter.
  if (paint.shadow != 0) AddGlyphs(text, dark, paint.outline, paint.shadow);
  if (paint.outline > 0) AddGlyphs(text, dark, paint.outline, 0);
  AddGlyphs(text, paint.color, 0, 0);
}

void DrawList::DrawStrip(const Texture* texture, std::span<const Vertex> strip, bool tiled) {
  const Shading textured = tiled ? Shading::TiledPicture : Shading::Picture;
  UseBatch(texture ? textured : Shading::Plain, texture, 0);
  const std::size_t first = vertices.size();
  vertices.insert(vertices.end(), strip.begin(), strip.end());
  // Takes the vertices as 0 1 2, then 1 2 3, so the winding alternates from one triangle to the
  // next.
  for (std::size_t i = 2; i < strip.size(); ++i) AddTriangle(first + i - 2, first + i - 1, first + i);
}

DrawList::Vertex DrawList::MakeVertex(const Vec3& position, Vec2 uv, const Paint& paint) {
  const float alpha = Clamp01(paint.color.a);
  // In premultiplied blending an alpha of 0 leaves the background whole and adds the colour to it,
  // which is how additive paint shares a batch with ordinary paint.
  return {position, uv, ToRgba((paint.color * alpha).WithAlpha(paint.additive ? 0 : alpha)), paint.grey ? 1.0f : 0.0f};
}

void DrawList::UseBatch(Shading shading, const Texture* texture, float pixelsWide) {
  const std::optional<Rect> clip = clips.empty() ? std::nullopt : std::optional(clips.back());
  const auto continues = [&](const Batch& last) {
    return last.shading == shading && last.texture == texture && last.clip == clip && last.onTop == onTop;
  };
  // A new batch starts at the current end of the indices, so this has to run before the triangles
  // are added.
  if (batches.empty() || !continues(batches.back())) {
    batches.push_back({shading, texture, clip, onTop, pixelsWide, pixelsWide, static_cast<int>(indices.size()), 0});
  }
  Batch& batch = batches.back();
  // Sprites of one texture may share a batch at different sizes, so both extremes are kept.
  batch.pixelsWide = std::max(batch.pixelsWide, pixelsWide);
  batch.leastPixelsWide = std::min(batch.leastPixelsWide, pixelsWide);
}

void DrawList::UseSprite(const Sprite& sprite, Vec2 drawnSize) {
  if (!sprite) return UseBatch(Shading::Plain, nullptr, 0);
  // The lengths of the first two columns are the scales along x and y, and hold under rotation
  // too.
  const Vec2 pixels = drawnSize * Vec2(glm::length(Vec3(transform[0])), glm::length(Vec3(transform[1])));
  const Vec2 native = sprite.texture->Size().ToVec2();
  // The tighter axis decides: a square picture drawn 200 by 50 counts as 50 wide.
  UseBatch(Shading::Picture, sprite.texture.get(), std::min(pixels.x, pixels.y * native.x / native.y));
}

void DrawList::AddTriangle(std::size_t a, std::size_t b, std::size_t c) {
  for (const std::size_t index : {a, b, c}) indices.push_back(static_cast<std::uint32_t>(index));
  batches.back().indexCount += 3;
}

void DrawList::AddQuad(const Rect& rect, const Rect& uv, Vertex look) {
  if (rect.IsEmpty()) return;
  const std::size_t first = vertices.size();
  for (const Vec2 corner : kCorners) {
    look.position = ToList(rect.At(corner));
    look.uv = uv.At(corner);
    vertices.push_back(look);
  }
  AddTriangle(first, first + 1, first + 2);
  AddTriangle(first, first + 2, first + 3);
}

void DrawList::AddGlyphs(const TextLayout& text, const Color& color, float outline, float drop) {
  constexpr float kWidestShare = 0.85f;  // Of the spread; the rest is room for the soft edge.
  constexpr float kTrimmedShare = 0.78f;
  const float share = std::min(outline / Font::kSpread, kWidestShare);
  Vertex look = MakeVertex(kZero, {}, {color});
  // The ink ends at 0.5 without an outline; one of 0.08 ems has a share of 0.4 and ends at 0.3,
  // further out.
  look.param = (1 - share) / 2;
  // What this layer leaves of the spread is empty, and would cost as much to draw as the ink.
  const float unused = Font::kSpread * std::max(0.0f, kTrimmedShare - share);
  Font& font = CurrentFont();
  for (const TextLayout::Glyph& glyph : text.Glyphs()) {
    const auto [bounds, uv] = font.Picture(glyph.character);
    if (bounds.IsEmpty()) continue;
    // As a fraction of the bounds, the same trim cuts the rectangle and the uv alike, so the glyph
    // is not distorted.
    const Vec2 trim = unused / bounds.Size();
    const auto place = [&](Vec2 ems) { return glyph.pen + (ems - Vec2(0, drop)) * text.FontSize(); };
    AddQuad(Rect::Between(place(bounds.At(trim)), place(bounds.At(1.0f - trim))),
            Rect::Between(uv.At(trim), uv.At(1.0f - trim)), look);
  }
}

// Drops w without dividing by it, so the transform must not hold a perspective.
Vec3 DrawList::ToList(Vec2 point) const { return Vec3(transform * Vec4(point, 0, 1)); }

}  // namespace engine
