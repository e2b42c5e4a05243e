/*
 * Times a clear and one quad that covers the whole picture; glFinish keeps the clock running until
 * they are drawn.
 */
#include "floor.h"

#include "timed_game.h"

namespace bench {

using namespace engine;

Floor::Floor(PixelSize size) : target(picture, size, 0) {
  quad.DrawSprite({}, Rect::Between(Vec2(0), size.ToVec2()), {});
}

double Floor::MeasureCoreMilliseconds() {
  const double start = CoreMilliseconds();
  painter.Draw(nothing, quad, target);
  glFinish();
  return CoreMilliseconds() - start;
}

}  // namespace bench
