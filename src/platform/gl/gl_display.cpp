#include "platform/gl/gl_display.h"

#include <EGL/egl.h>
#include <malloc.h>

#include <cstring>

#include "engine/core/input.h"
#include "engine/graphics/camera.h"
#include "engine/ui/ui.h"
#include "platform/muted_standard_error.h"

namespace platform {
namespace {

using namespace engine;

// A software renderer takes megabytes for each frame's commands and frees them again. Handed back to the system every
// time, they cost more to fetch anew than the frame does to draw.
void KeepFreedMemory() {
#ifdef __GLIBC__
  constexpr int kMegabyte = 1 << 20;
  mallopt(M_TRIM_THRESHOLD, 64 * kMegabyte);
  mallopt(M_MMAP_THRESHOLD, kMegabyte);
#endif
}

// SDL asks GLX about the display before it turns to EGL, and where GLX has no driver Xlib ends the process without a
// word. Asking EGL first turns that into a failure that can be reported.
bool HasEglDriver() {
  const EGLDisplay display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
  if (display == EGL_NO_DISPLAY || eglInitialize(display, nullptr, nullptr) != EGL_TRUE) return false;
  eglTerminate(display);
  return true;
}

}  // namespace

GlDisplay::Video::Video(const char* driver) {
  if (driver) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailInSdl("open a display");
}

GlDisplay::Context::Context(const Settings& settings) : video(settings.driver) {
  KeepFreedMemory();
  // Where there is no driver EGL reports a failure, while GLX ends the process.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  const MutedStandardError muted;
  if (std::strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0 && !HasEglDriver()) {
    SDL_SetError("no driver answers");
    FailInSdl("start OpenGL ES 3");
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  window.reset(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                settings.size.width, settings.size.height, SDL_WINDOW_OPENGL | settings.windowFlags));
  if (!window) FailInSdl("open a window with OpenGL ES 3");
  gl.reset(SDL_GL_CreateContext(window.get()));
  if (!gl) FailInSdl("start OpenGL ES 3");
}

const RenderTarget& GlDisplay::DrawFrame(int superSize) {
  const glm::ivec2 pixels = glm::ivec2(Input::GetScreen().size) * std::max(superSize, 1);
  const PixelSize size{pixels.x, pixels.y};
  if (!target || target->Size() != size) target.emplace(picture, size, samples);

  view.Clear();
  if (const Camera* camera = Camera::Main()) camera->Compose(view);
  view.background.a = 1;
  overlay.Clear();
  Ui::Draw(overlay, size.ToVec2());
  painter.Draw(view, overlay, *target);
  return *target;
}

Bitmap GlDisplay::Capture(int superSize) {
  const PixelSize size = DrawFrame(superSize).Size();
  return FromGlPixels(ReadTexture(picture, size));
}

}  // namespace platform
