#pragma once

#include <memory>
#include <string>

#include "engine/core/input.h"
#include "engine/graphics/display.h"

union SDL_Event;

namespace platform {

class GlDisplay;

struct WindowOptions {
  std::string title;
  // Made smaller when the desktop has no room for it.
  engine::PixelSize size{540, 960};
  bool fullscreen = false;
  int msaa = 4;
};

// The game's window: it reports touches, the mouse as a finger, keys, text and the screen's size to `Input`, and shows
// the frames.
class Window final : public engine::Display {
 public:
  struct State {
    bool quit = false;
    // Minimised, or in the background on a phone.
    bool paused = false;
  };

  // Throws `std::runtime_error`, with one line, when there is no display or no OpenGL ES 3.
  explicit Window(const WindowOptions& options);
  ~Window() override;

  // Takes in all that has happened. Call it before each frame, and once before the first scene loads.
  State Poll();
  // Draws the frame and shows it, in step with the display where the driver can.
  void Present();

  void SetIcon(const std::filesystem::path& svgFile);
  void KeepAwake(bool isKept);

  [[nodiscard]] engine::Bitmap Capture(int superSize) override;
  [[nodiscard]] engine::Bitmap ReadPixels(const engine::Texture& texture) override;

 private:
  void MeasureScreen();
  void Handle(const SDL_Event& event);
  void HandleMouse(const SDL_Event& event);
  void HandleFinger(const SDL_Event& event, engine::TouchPhase phase);
  // `share` runs from (0, 0) at the window's top left to (1, 1).
  void ReportTouch(int finger, engine::TouchPhase phase, engine::Vec2 share) const;

  std::unique_ptr<GlDisplay> display;
  engine::PixelSize pixels;
  State state;
  bool isMouseDown = false;
};

}  // namespace platform
