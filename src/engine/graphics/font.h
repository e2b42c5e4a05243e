#pragma once

#include "engine/core/math.h"

namespace engine {

class Texture;

// The host's typeface. Lengths are in ems, from the pen on the baseline, y up. Measuring never rasterises.
class Font {
 public:
  // How far a glyph's distance field reaches beyond its edge, and so the widest outline.
  static constexpr float kSpread = 0.2f;

  struct GlyphPicture {
    Rect bounds;  // Includes the spread. Empty for white space.
    Rect uv;
  };

  virtual ~Font() = default;
  // How far the pen moves from `character` to `next`, which is 0 at the end of a line.
  [[nodiscard]] virtual float Advance(char32_t character, char32_t next) = 0;
  [[nodiscard]] virtual float CapHeight() = 0;
  [[nodiscard]] virtual GlyphPicture Picture(char32_t character) = 0;
  // Holds every picture handed out so far, as distances in alpha: one half on the edge, 0 at `kSpread` outside.
  [[nodiscard]] virtual const Texture& Atlas() = 0;
};

// The font that the host provided. Without one, every character is an invisible block of one width.
[[nodiscard]] Font& CurrentFont();

}  // namespace engine
