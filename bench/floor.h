#pragma once

#include "platform/gl/render_target.h"
#include "platform/gl/view_painter.h"

namespace bench {

// The least that a frame can be: a clear and one plain quad over the whole picture. Needs a current context.
class Floor {
 public:
  explicit Floor(engine::PixelSize size);

  // Draws it and waits until it is finished.
  [[nodiscard]] double MeasureCoreMilliseconds();

 private:
  platform::ViewPainter painter;
  platform::GlTexture picture;
  platform::RenderTarget target;
  engine::View nothing;
  engine::DrawList quad;
};

}  // namespace bench
