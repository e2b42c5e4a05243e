#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct TextFormat {
  float size = 40;        // One em.
  Vec2 align{0.5f};       // In the box: (0, 0) is bottom left, (1, 1) top right.
  float lineSpacing = 1;  // Times the usual distance between lines.
  bool wrap = false;      // Breaks lines at spaces to keep to the box's width.
  bool shrink = false;    // Makes the type smaller until the text fits the box.
};

// UTF-8 text set in the host's font. Capitals are centred on their line, so a label looks centred in its box.
// Setting it again reuses its memory.
class TextLayout {
 public:
  struct Glyph {
    char32_t character;
    Vec2 pen;  // In the space of the box.
  };

  void Set(std::string_view text, const TextFormat& format, const Rect& box);

  [[nodiscard]] std::span<const Glyph> Glyphs() const { return glyphs; }
  // The em that was used, after shrinking.
  [[nodiscard]] float FontSize() const { return fontSize; }
  // The widest line by the height of all lines.
  [[nodiscard]] Vec2 Size() const { return size; }

 private:
  struct Line {
    std::size_t begin, end;
    float width;  // In ems.
  };

  [[nodiscard]] float AdvanceAt(std::size_t index) const;
  void BreakLines(float maxWidth);
  void Measure(const TextFormat& format, float boxWidth);
  void Place(const TextFormat& format, const Rect& box);

  std::vector<Glyph> glyphs;
  std::vector<Line> lines;
  float fontSize = 0;
  Vec2 size{0};
};

}  // namespace engine
