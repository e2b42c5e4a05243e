#pragma once

#include "engine/graphics/sprite.h"

namespace engine {

class Node;
class View;

// Fills a square view with the meshes of `model`, which need not be in the scene, on a clear background.
void ComposePortrait(View& view, const Node& model, const PortraitFraming& framing);

}  // namespace engine
