/*
 * Lays out the text in the given rectangle and draws it with its outline and shadow, in grey when
 * the look asks for it.
 */
#include "engine/ui/label.h"

#include "engine/graphics/draw_list.h"
#include "engine/scene/registry.h"
#include "engine/ui/effect.h"

namespace engine {
namespace {

// Takes the plain mean of the channels: 0.9, 0.3, 0.3 becomes 0.5 in each.
Color Greyed(Color color) {
  const float level = (color.r + color.g + color.b) / 3;
  return {level, level, level, color.a};
}

}  // namespace

REGISTER_COMPONENT(Label, ACTION(SetText));

void Label::Draw(DrawList& list, const Rect& rect, const Look& look) const {
  const float alpha = color.a * look.alpha;
  if (text.empty() || alpha <= 0) return;

  const Color ink = look.grey ? Greyed(color) : color;
  const Color edge = look.grey ? Greyed(outlineColor) : outlineColor;
  layout.Set(text, {size, align.point, lineSpacing, wrap, shrink}, rect);
  list.DrawText(layout, {ink.WithAlpha(alpha), edge, outline, shadow});
}

float Label::TextWidth() const {
  // Overwrites the layout that Draw uses; Draw sets it anew before drawing.
  layout.Set(text, {.size = size}, {});
  return std::ceil(layout.Size().x);
}

}  // namespace engine
