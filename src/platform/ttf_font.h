#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/graphics/bitmap.h"
#include "engine/graphics/font.h"

namespace platform {

// A font file through SDL_ttf. Glyphs become distance fields when text is first drawn, so that one small atlas
// serves every size and outline. Needs no display.
class TtfFont final : public engine::Font {
 public:
  // Throws `std::runtime_error` when the file cannot be read.
  explicit TtfFont(const std::filesystem::path& file = UsualFile());
  ~TtfFont() override;

  // The game's typeface, where the build found it.
  [[nodiscard]] static std::filesystem::path UsualFile();

  [[nodiscard]] float Advance(char32_t character, char32_t next) override;
  [[nodiscard]] float CapHeight() override { return capHeight; }
  [[nodiscard]] GlyphPicture Picture(char32_t character) override;
  [[nodiscard]] const engine::Texture& Atlas() override { return *atlas; }

 private:
  struct Face;

  [[nodiscard]] GlyphPicture AddToAtlas(char32_t character);
  // The top left corner of a free place in the atlas; nothing when it is full.
  [[nodiscard]] std::optional<glm::ivec2> Reserve(glm::ivec2 size);

  std::unique_ptr<Face> face;
  float capHeight = 0;
  std::unordered_map<std::uint64_t, float> advances;
  std::unordered_map<char32_t, GlyphPicture> pictures;
  std::shared_ptr<engine::Texture> atlas;
  glm::ivec2 cursor{0};
  int rowHeight = 0;
};

}  // namespace platform
