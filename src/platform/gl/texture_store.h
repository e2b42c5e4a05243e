#pragma once

#include <array>
#include <functional>

#include "engine/graphics/texture.h"
#include "platform/gl/gl_object.h"
#include "platform/gl/resource_cache.h"

namespace platform {

class RenderTarget;

// All but `OneLevel` choose a mipmap level for each pixel, which a software renderer pays dearly for.
enum class Sampling { Clamped, Tiled, OneLevel };

// The GL side of the engine's textures: premultiplied, bottom row first, made when they are needed.
class TextureStore {
 public:
  using DrawView = std::function<void(const engine::View&, const RenderTarget&)>;

  // `drawView` serves the textures that show a view.
  explicit TextureStore(DrawView drawView);

  // Brings the texture up to date, and an SVG to `pixelsWide` at least. May change the bound framebuffer.
  void Prepare(const engine::Texture& texture, float pixelsWide = 0);
  // The texture must be prepared; null binds plain white. With `pixelsWide`, the levels that are finer than that width
  // needs are left out.
  void Bind(int unit, const engine::Texture* texture, Sampling sampling, float pixelsWide = 0);
  [[nodiscard]] engine::Bitmap Read(const engine::Texture& texture);
  void DropUnused() { entries.DropUnused(); }

 private:
  struct Entry {
    GlTexture name;
    engine::PixelSize size;
    int revision = -1;
    int baseLevel = 0;
  };

  static void BindFromLevel(Entry& entry, int level);
  static void Upload(Entry& entry, engine::Bitmap bitmap);
  void Draw(Entry& entry, const engine::Texture::Composer& compose, engine::PixelSize size);

  DrawView drawView;
  ResourceCache<engine::Texture, Entry> entries;
  std::array<GlSampler, 3> samplers;
  Entry white;
};

// Turns pixels as GL holds them into a bitmap as the engine knows it.
[[nodiscard]] engine::Bitmap FromGlPixels(engine::Bitmap pixels);

}  // namespace platform
