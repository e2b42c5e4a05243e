/*
 * Picks the font for text: the provided service if there is one, otherwise a fallback whose
 * characters are half an em wide.
 */
#include "engine/graphics/font.h"

#include "engine/core/per_run.h"
#include "engine/graphics/texture.h"

namespace engine {
namespace {

class BlockFont final : public Font {
 public:
  float Advance(char32_t /*character*/, char32_t /*next*/) override { return 0.5f; }
  float CapHeight() override { return 0.7f; }
  GlyphPicture Picture(char32_t /*character*/) override { return {}; }
  const Texture& Atlas() override { return *atlas; }

 private:
  // Gives Atlas a texture to return, though no glyph is drawn from it.
  std::shared_ptr<Texture> atlas = std::make_shared<Texture>(kClear, PixelSize{1, 1});
};

}  // namespace

Font& CurrentFont() {
  Font* provided = FindService<Font>();
  return provided ? *provided : PerRun<BlockFont>();
}

}  // namespace engine
