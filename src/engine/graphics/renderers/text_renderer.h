#pragma once

#include <string>

#include "engine/graphics/material.h"
#include "engine/graphics/renderers/renderer.h"
#include "engine/graphics/text_layout.h"

namespace engine {

// Outlined text in the scene, centred on its node. Facing `Local`, it reads from the node's -z side.
class TextRenderer : public Renderer {
 public:
  void Draw(View& view) override;

  std::string text;
  float size = 0.5f;
  Color color = kWhite;
  Color outlineColor = kInkColor;
  float outline = 0.1f;
  Facing facing = Facing::Camera;
  bool onTop = false;
  FIELDS_EXTENDING(Renderer, text, size, color, outlineColor, outline, facing, onTop)

 private:
  TextLayout layout;
};

}  // namespace engine
