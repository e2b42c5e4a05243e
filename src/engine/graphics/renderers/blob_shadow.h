#pragma once

#include "engine/graphics/renderers/renderer.h"

namespace engine {

// A soft round shadow on level ground under its node, which shrinks and fades as the node rises.
class BlobShadow : public Renderer {
 public:
  BlobShadow() { order = kUnderOtherEffects; }
  void Draw(View& view) override;

  float radius = 0.5f;
  float opacity = 0.35f;
  float groundY = 0.2f;
  FIELDS_EXTENDING(Renderer, radius, opacity, groundY)

 private:
  static constexpr int kUnderOtherEffects = -100;
};

}  // namespace engine
