#pragma once

#include <string>

#include "engine/graphics/display.h"
#include "platform/gl/render_target.h"
#include "platform/gl/view_painter.h"
#include "platform/sdl.h"

namespace platform {

// An SDL window with its OpenGL ES context, which draws the main camera's view and the interface.
class GlDisplay final : public engine::Display {
 public:
  struct Settings {
    // SDL's name for a video driver; null lets it choose.
    const char* driver = nullptr;
    std::string title;
    engine::PixelSize size;
    Uint32 windowFlags = 0;
    int samples = 0;
  };

  // Throws `std::runtime_error` when there is no display or no OpenGL ES 3.
  explicit GlDisplay(const Settings& settings) : context(settings), samples(settings.samples) {}

  [[nodiscard]] SDL_Window* Handle() const { return context.window.get(); }
  // Draws the frame, out of sight, at `superSize` times the screen's size.
  const RenderTarget& DrawFrame(int superSize = 1);

  [[nodiscard]] engine::Bitmap Capture(int superSize) override;
  [[nodiscard]] engine::Bitmap ReadPixels(const engine::Texture& texture) override { return painter.Read(texture); }

 private:
  struct Video {
    explicit Video(const char* driver);
    Video(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
  };

  struct Context {
    explicit Context(const Settings& settings);

    Video video;
    std::unique_ptr<SDL_Window, FreeWith<SDL_DestroyWindow>> window;
    std::unique_ptr<void, FreeWith<SDL_GL_DeleteContext>> gl;
  };

  Context context;  // First, so that it outlives every GL object below.
  int samples;
  ViewPainter painter;
  GlTexture picture;
  std::optional<RenderTarget> target;
  engine::View view;
  engine::DrawList overlay;
};

}  // namespace platform
