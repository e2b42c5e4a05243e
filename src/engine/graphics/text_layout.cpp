/*
 * Turns UTF-8 text into glyphs with pen positions in a box. Set decodes the text, measures it,
 * shrinks the type while it overflows if asked to, and places the lines last. Line widths are in
 * ems, so `fontSize` scales them, and Measure has to follow each change of that size before Place
 * reads `lines` and `size`.
 */
#include "engine/graphics/text_layout.h"

#include <bit>
#include <limits>

#include "engine/graphics/font.h"

namespace engine {
namespace {

constexpr float kLinePitch = 1.15f;  // In ems. A single line is one em high.
constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestShare = 0.2f;
constexpr float kTolerance = 1e-3f;  // A box made to the text's own measure must hold it.

// Takes the first character off `text`. Bytes that are not UTF-8 read as "?".
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  // The leading one bits give the length: 0 for ASCII, 2 to 4 for a longer sequence. For C3 A9 the
  // length is 2, the lead leaves 3, and 3 << 6 | 0x29 makes E9.
  const auto length = static_cast<std::size_t>(std::countl_one(lead));
  if (length < 2 || length > 4 || length > text.size()) {
    text.remove_prefix(1);
    return length == 0 ? lead : U'?';
  }
  char32_t character = lead & (0x7Fu >> length);
  for (const char byte : text.substr(1, length - 1)) character = character << 6 | (byte & 0x3Fu);
  text.remove_prefix(length);
  return character;
}

}  // namespace

void TextLayout::Set(std::string_view text, const TextFormat& format, const Rect& box) {
  glyphs.clear();
  while (!text.empty()) glyphs.push_back({TakeCharacter(text), {}});

  fontSize = format.size;
  Measure(format, box.width);
  const auto overflows = [&] { return size.x > box.width + kTolerance || size.y > box.height + kTolerance; };
  // From 40 the size goes to 38, 36.1 and on, and stops at the first value not above 8, even if
  // the text still overflows.
  while (format.shrink && overflows() && fontSize > format.size * kSmallestShare) {
    fontSize *= kShrinkStep;
    Measure(format, box.width);
  }
  Place(format, box);
}

float TextLayout::AdvanceAt(std::size_t index) const {
  const char32_t next = index + 1 < glyphs.size() ? glyphs[index + 1].character : 0;
  return CurrentFont().Advance(glyphs[index].character, next > U' ' ? next : 0);
}

// A word that is longer than a line is left whole.
void TextLayout::BreakLines(float maxWidth) {
  lines.clear();
  Line line{0, 0, 0};
  Line upToSpace = line;
  while (line.end < glyphs.size()) {
    const char32_t character = glyphs[line.end].character;
    if (character == U' ' || character == U'\n') upToSpace = line;
    if (character != U'\n') line.width += AdvanceAt(line.end);
    ++line.end;
    // At a newline `upToSpace` was set just above, so the break itself is in neither line. On
    // overflow the scan goes back to just after the last space and measures the carried word
    // again.
    if (character == U'\n' || (line.width > maxWidth && upToSpace.end > line.begin)) {
      lines.push_back(upToSpace);
      line = upToSpace = {upToSpace.end + 1, upToSpace.end + 1, 0};
    }
  }
  lines.push_back(line);
}

void TextLayout::Measure(const TextFormat& format, float boxWidth) {
  BreakLines(format.wrap ? boxWidth / fontSize + kTolerance : std::numeric_limits<float>::max());
  const float widest = std::ranges::max(lines, {}, &Line::width).width;
  // Three lines at normal spacing measure 1 + 2 * 1.15 = 3.3 ems.
  size = Vec2(widest, 1 + static_cast<float>(lines.size() - 1) * kLinePitch * format.lineSpacing) * fontSize;
}

void TextLayout::Place(const TextFormat& format, const Rect& box) {
  const float top = box.y + (box.height - size.y) * format.align.y + size.y;
  // Puts the middle of the capitals half an em below the line's top: with a cap height of 0.7, the
  // baseline lies 0.85 em down.
  Vec2 pen(0, top - (1 + CurrentFont().CapHeight()) / 2 * fontSize);
  for (const Line& line : lines) {
    pen.x = box.x + (box.width - line.width * fontSize) * format.align.x;
    for (std::size_t i = line.begin; i < line.end; ++i) {
      glyphs[i].pen = pen;
      pen.x += AdvanceAt(i) * fontSize;
    }
    // The character a line broke at is in no line, so it gets its pen here, and a newline becomes
    // a blank.
    if (line.end < glyphs.size()) glyphs[line.end] = {U' ', pen};
    pen.y -= kLinePitch * format.lineSpacing * fontSize;
  }
}

}  // namespace engine
