/*
 * Lays the text out anew on each draw, neither wrapped nor shrunk, then hands it to the view's
 * effects.
 */
#include "engine/graphics/renderers/text_renderer.h"

#include "engine/graphics/view.h"
#include "engine/scene/registry.h"

namespace engine {

REGISTER_COMPONENT(TextRenderer);

void TextRenderer::Draw(View& view) {
  layout.Set(text, {.size = size}, {});
  BeginFlat(view, facing, onTop);
  view.effects.DrawText(layout, {color, outlineColor, outline, outline / 2});
}

}  // namespace engine
