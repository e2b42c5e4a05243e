/*
 * Renders frames without showing them, by passing every request to a GL display that the first one
 * creates and later ones reuse.
 */
#include "platform/offscreen_display.h"

#include "platform/gl/gl_display.h"

namespace platform {

OffscreenDisplay::OffscreenDisplay(int msaa) : msaa(msaa) {}

OffscreenDisplay::~OffscreenDisplay() = default;

engine::Bitmap OffscreenDisplay::Capture(int superSize) { return Started().Capture(superSize); }

engine::Bitmap OffscreenDisplay::ReadPixels(const engine::Texture& texture) { return Started().ReadPixels(texture); }

void OffscreenDisplay::DrawAndFinish() {
  Started().DrawFrame();
  // GL may return from drawing with its commands still queued, and a timing would then miss most
  // of the work.
  glFinish();
}

GlDisplay& OffscreenDisplay::Started() {
  if (display) return *display;
  // Nobody polls for the quit event into which SDL would turn a signal.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  display = std::make_unique<GlDisplay>(GlDisplay::Settings{"offscreen", "", {1, 1}, SDL_WINDOW_HIDDEN, msaa});
  return *display;
}

}  // namespace platform
