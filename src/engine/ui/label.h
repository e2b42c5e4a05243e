#pragma once

#include <string>

#include "engine/graphics/text_layout.h"
#include "engine/ui/box.h"
#include "engine/ui/graphic.h"

namespace engine {

// Outlined text.
class Label final : public Graphic {
 public:
  FIELDS_EXTENDING(Graphic, text, size, align, lineSpacing, wrap, shrink, hug, outline, outlineColor, shadow)

  void Draw(DrawList& list, const Rect& rect, const Look& look) const override;

  [[nodiscard]] const std::string& Text() const { return text; }
  void SetText(std::string newText) { text = std::move(newText); }
  // Neither wrapped nor shrunk.
  [[nodiscard]] float TextWidth() const;

  float size = 48;
  Color outlineColor = kBlack;
  // Has a layout make its box as wide as the text, as far as the line has room.
  bool hug = false;

 private:
  std::string text;
  Spot align;
  float lineSpacing = 1;
  bool wrap = false;
  bool shrink = true;
  float outline = 0;  // In ems, as is the shadow.
  float shadow = 0;
  mutable TextLayout layout;
};

}  // namespace engine
