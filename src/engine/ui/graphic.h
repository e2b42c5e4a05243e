#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class DrawList;
struct Look;

// Something painted in its node's rectangle, beneath the node's children. A disabled one is not painted.
class Graphic : public Component {
 public:
  FIELDS(color, blocksTaps)

  virtual void Draw(DrawList& list, const Rect& rect, const Look& look) const = 0;

  Color color = kWhite;
  // Keeps taps from whatever lies behind, even while it is clear.
  bool blocksTaps = false;
};

}  // namespace engine
