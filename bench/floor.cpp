#include "floor.h"

#include "timed_game.h"

namespace bench {

using namespace engine;

Floor::Floor(PixelSize size) : target(picture, size, 0) {
  quad.DrawSprite({}, Rect::Between(Vec2(0), size.ToVec2()), {});
}

double Floor::MeasureMilliseconds() {
  const Clock::time_point start = Clock::now();
  painter.Draw(nothing, quad, target);
  glFinish();
  return MillisecondsSince(start);
}

}  // namespace bench
