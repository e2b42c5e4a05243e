#pragma once

#include <memory>

#include "engine/graphics/display.h"

namespace platform {

class GlDisplay;

// Draws without a window or a display, at the size of `Input::GetScreen()`. GL is started only when the first picture
// is asked for.
class OffscreenDisplay final : public engine::Display {
 public:
  explicit OffscreenDisplay(int msaa = 4);
  ~OffscreenDisplay() override;

  [[nodiscard]] engine::Bitmap Capture(int superSize) override;
  [[nodiscard]] engine::Bitmap ReadPixels(const engine::Texture& texture) override;
  // Draws the frame and waits until it is done, without reading it back: for timing.
  void DrawAndFinish();

 private:
  GlDisplay& Started();

  int msaa;
  std::unique_ptr<GlDisplay> display;
};

}  // namespace platform
