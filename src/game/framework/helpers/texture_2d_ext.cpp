/*
 * Copies pixels between textures and files. Copying and saving both start from `PixelsOf`, which
 * uses the bitmap a texture holds in memory and otherwise has the display read the pixels back.
 */
#include "game/framework/helpers/texture_2d_ext.h"

#include "engine/graphics/display.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/world.h"

namespace game::Texture2DExt {
namespace {

// Joined as text, because the path operator `/` would drop the folder when the name begins with
// "/".
std::filesystem::path InDataFolder(std::string_view filename) { return World::DataFolder().string().append(filename); }

Bitmap PixelsOf(const Texture& texture) {
  const auto* inMemory = std::get_if<Bitmap>(&texture.GetSource());
  return inMemory ? *inMemory : Service<Display>().ReadPixels(texture);
}

}  // namespace

std::shared_ptr<Texture> ToTexture(const Texture& rt, PixelFormat format) {
  Bitmap bitmap = PixelsOf(rt);
  if (format == PixelFormat::Opaque) {
    for (Rgba& pixel : bitmap.pixels) pixel.a = Rgba{}.a;
  }
  return Sprite::OfBitmap(std::move(bitmap)).texture;
}

Texture& Apply(const Texture& rt, Texture& tex) {
  // Replaces the source inside `tex` and makes no new texture.
  tex.EditSource() = PixelsOf(rt);
  return tex;
}

void WriteToFile(const Texture& texture, std::string_view filename) {
  const std::filesystem::path file = InDataFolder(filename);
  // Must come before saving, so that "/a/b.png" finds its folder "a".
  std::filesystem::create_directories(file.parent_path());
  Service<ImageCodec>().SavePng(PixelsOf(texture), file);
}

std::shared_ptr<Texture> ReadFromFile(std::string_view filename) {
  return Sprite::OfBitmap(Service<ImageCodec>().Load(InDataFolder(filename))).texture;
}

}  // namespace game::Texture2DExt
