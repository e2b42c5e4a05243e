/*
 * Queues a sprite with the view's effects as a rectangle reaching half its size to either side of
 * the origin.
 */
#include "engine/graphics/renderers/sprite_renderer.h"

#include "engine/graphics/view.h"
#include "engine/scene/registry.h"

namespace engine {

REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::Draw(View& view) {
  BeginFlat(view, facing, onTop);
  view.effects.DrawSprite(sprite, Rect::Between(-size / 2.0f, size / 2.0f), {.color = color, .additive = additive});
}

}  // namespace engine
