#pragma once

#include <memory>

#include "engine/graphics/renderers/renderer.h"
#include "engine/graphics/view.h"

namespace engine {

// The sky, fog and light of a scene. The sky has the fog's colour up to the horizon, then turns to `skyHorizon` and, by
// `skyHeight` degrees, to `skyTop`.
class Environment : public Renderer, public Lighting {
 public:
  void Draw(View& view) override;

  Color skyTop{0.25f, 0.6f, 1};
  Color skyHorizon{0.75f, 0.9f, 1};
  float skyHeight = 40;
  FIELDS(skyTop, skyHorizon, skyHeight, fogColor, fogStart, fogEnd, lightDirection, lightColor, shadeColor)

 private:
  using Colors = std::array<Color, 3>;

  void BuildSky();

  std::shared_ptr<const Mesh> sky;
  Colors builtColors;
};

}  // namespace engine
