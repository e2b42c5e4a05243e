/*
 * Keeps a GL texture for each engine texture and refills it when its source has changed. `Prepare`
 * picks the way by the kind of source: an SVG is rasterized again when it is too narrow, and a
 * colour, a bitmap or a composed view is redone when the revision moves. `Bind` only selects what
 * is there, so `Prepare` has to come first. Composed views go out through `drawView`, which may
 * come back into `Prepare` for other textures.
 */
#include "platform/gl/texture_store.h"

#include "engine/graphics/view.h"
#include "platform/gl/render_target.h"
#include "platform/sdl_image_codec.h"

namespace platform {
namespace {

using namespace engine;

constexpr int kViewSamples = 4;
constexpr float kWidestSvg = 1536;

void FlipRows(Bitmap& bitmap) {
  const auto row = [&](int y) { return bitmap.pixels.begin() + std::ptrdiff_t{y} * bitmap.size.width; };
  for (int top = 0, bottom = bitmap.size.height - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(row(top), row(top + 1), row(bottom));
  }
}

// Rounds to the nearest. Premultiplying 200 by an alpha of 128 gives (25600 + 127) / 255 = 100,
// and turning that back gives 199, so a round trip can lose a step. The cap is for channels
// brighter than their alpha.
void ScaleColor(Rgba& pixel, int numerator, int denominator) {
  for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
    *channel = static_cast<std::uint8_t>(std::min(255, (*channel * numerator + denominator / 2) / denominator));
  }
}

// How wide to draw an SVG that is `present` pixels wide so far; 0 when that will do. It leaves room to grow, so that a
// picture that pops up is not drawn anew in each frame.
int SvgWidth(int present, float needed, int native) {
  constexpr float kStretchAllowed = 1.1f;
  constexpr float kHeadroom = 1.25f;
  needed = std::min(needed > 0 ? needed : static_cast<float>(native), kWidestSvg);
  // An SVG drawn 200 wide serves up to 220; at 230 it is redrawn 288 wide (230 * 1.25, rounded
  // up). At the widest size it is never redrawn, since the need is capped as well.
  if (present > 0 && needed <= static_cast<float>(present) * kStretchAllowed) return 0;
  const float width = std::max(present > 0 ? needed * kHeadroom : needed, static_cast<float>(native) / 2);
  return static_cast<int>(std::ceil(std::min(width, kWidestSvg)));
}

// The coarsest mipmap level that is not magnified.
int LevelFor(int texelsWide, float pixelsWide) {
  // `ilogb` rounds the logarithm down: 512 texels on 200 pixels is a ratio of 2.56, so level 1,
  // which is 256 wide.
  return std::ilogb(std::max(1.0f, static_cast<float>(texelsWide) / std::max(pixelsWide, 1.0f)));
}

}  // namespace

TextureStore::TextureStore(DrawView drawView) : drawView(std::move(drawView)) {
  for (const Sampling sampling : {Sampling::Clamped, Sampling::Tiled, Sampling::OneLevel}) {
    const GLuint sampler = samplers[ToInt(sampling)];
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER,
                        sampling == Sampling::OneLevel ? GL_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, sampling == Sampling::Tiled ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  Upload(white, {{1, 1}, {Rgba{}}});
}

void TextureStore::Prepare(const Texture& texture, float pixelsWide) {
  Entry& entry = entries.For(texture.shared_from_this());
  const Texture::Source& source = texture.GetSource();
  if (const auto* svg = std::get_if<Texture::SvgFile>(&source)) {
    const int width = SvgWidth(entry.size.width, pixelsWide, texture.Size().width);
    if (width > 0) Upload(entry, RasterizeSvg(svg->path, width));
    return;
  }
  // The revision is stored before the work starts, so a composed view that leads back to this
  // texture returns here instead of recursing.
  if (std::exchange(entry.revision, texture.Revision()) == texture.Revision()) return;
  if (const auto* color = std::get_if<Color>(&source)) Upload(entry, {{1, 1}, {ToRgba(*color)}});
  if (const auto* bitmap = std::get_if<Bitmap>(&source)) Upload(entry, *bitmap);
  if (const auto* compose = std::get_if<Texture::Composer>(&source)) Draw(entry, *compose, texture.Size());
}

void TextureStore::Bind(int unit, const Texture* texture, Sampling sampling, float pixelsWide) {
  Entry& entry = texture ? entries.For(texture->shared_from_this()) : white;
  glActiveTexture(GL_TEXTURE0 + unit);
  BindFromLevel(entry, pixelsWide > 0 ? LevelFor(entry.size.width, pixelsWide) : 0);
  glBindSampler(unit, samplers[ToInt(sampling)]);
}

Bitmap TextureStore::Read(const Texture& texture) {
  Prepare(texture);
  Entry& entry = entries.For(texture.shared_from_this());
  // An earlier `Bind` may have left a coarser base level, while `entry.size` is that of level 0.
  BindFromLevel(entry, 0);
  return FromGlPixels(ReadTexture(entry.name, entry.size));
}

void TextureStore::BindFromLevel(Entry& entry, int level) {
  glBindTexture(GL_TEXTURE_2D, entry.name);
  if (std::exchange(entry.baseLevel, level) != level) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, level);
}

void TextureStore::Upload(Entry& entry, Bitmap bitmap) {
  // A bitmap without pixels becomes one clear pixel, so that the texture can still be sampled.
  if (bitmap.pixels.empty()) bitmap = {{1, 1}, {ToRgba(kClear)}};
  FlipRows(bitmap);
  for (Rgba& pixel : bitmap.pixels) ScaleColor(pixel, pixel.a, 255);
  entry.size = bitmap.size;
  // Mipmaps are generated from the base level, so it must be 0 again before they are made.
  BindFromLevel(entry, 0);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, entry.size.width, entry.size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               bitmap.pixels.data());
  glGenerateMipmap(GL_TEXTURE_2D);
}

void TextureStore::Draw(Entry& entry, const Texture::Composer& compose, PixelSize size) {
  View view;
  compose(view);
  entry.size = size;
  BindFromLevel(entry, 0);
  drawView(view, RenderTarget(entry.name, size, kViewSamples));
  // Drawing the view may have bound other textures, and the mipmaps must be made for this one.
  // Nothing is flipped or premultiplied here, as GL has drawn it in that form.
  glBindTexture(GL_TEXTURE_2D, entry.name);
  glGenerateMipmap(GL_TEXTURE_2D);
}

Bitmap FromGlPixels(Bitmap pixels) {
  FlipRows(pixels);
  for (Rgba& pixel : pixels.pixels) {
    // Alpha 0 cannot be divided by, and 255 would change nothing.
    if (pixel.a > 0 && pixel.a < 255) ScaleColor(pixel, 255, pixel.a);
  }
  return pixels;
}

}  // namespace platform
