#pragma once

#include "engine/graphics/renderers/renderer.h"
#include "engine/graphics/sprite.h"

namespace engine {

// A flat picture in the scene, centred on its node.
class SpriteRenderer : public Renderer {
 public:
  void Draw(View& view) override;

  Sprite sprite;
  Vec2 size{1};
  Color color = kWhite;
  bool additive = false;
  Facing facing = Facing::Camera;
  bool onTop = false;
  FIELDS_EXTENDING(Renderer, sprite, size, color, additive, facing, onTop)
};

}  // namespace engine
