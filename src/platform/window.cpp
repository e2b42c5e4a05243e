#include "platform/window.h"

#include "engine/scene/world.h"
#include "platform/gl/gl_display.h"
#include "platform/letterbox.h"
#include "platform/sdl_image_codec.h"

namespace platform {
namespace {

using namespace engine;

constexpr int kMouseFinger = 0;
constexpr PixelSize kSmallestWindow{180, 320};

std::optional<Key> ToKey(SDL_Keycode code) {
  if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(ToInt(Key::A) + code - SDLK_a);
  if (code >= SDLK_0 && code <= SDLK_9) return static_cast<Key>(ToInt(Key::Digit0) + code - SDLK_0);
  constexpr std::pair<SDL_Keycode, Key> kOthers[] = {
      {SDLK_SPACE, Key::Space},   {SDLK_RETURN, Key::Enter},   {SDLK_KP_ENTER, Key::Enter},
      {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape}, {SDLK_BACKSPACE, Key::Backspace},
      {SDLK_LEFT, Key::Left},     {SDLK_RIGHT, Key::Right},    {SDLK_UP, Key::Up},
      {SDLK_DOWN, Key::Down},     {SDLK_F12, Key::F12}};
  for (const auto& [other, key] : kOthers) {
    if (other == code) return key;
  }
  return std::nullopt;
}

// Left to itself, SDL falls back to drivers that show nothing, and the game would run unseen. Wayland complains aloud
// when it is tried without a runtime folder. The environment may still name any driver; an empty name counts as none.
void ChooseVideoDrivers() {
  const std::string wayland = SDL_getenv("XDG_RUNTIME_DIR") ? "wayland," : "";
  const char* named = SDL_getenv("SDL_VIDEODRIVER");
  const SDL_HintPriority priority = named && *named == '\0' ? SDL_HINT_OVERRIDE : SDL_HINT_NORMAL;
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, ("x11," + wayland + "KMSDRM,Android").c_str(), priority);
}

GlDisplay::Settings SettingsFor(const WindowOptions& options) {
  ChooseVideoDrivers();
  // Each finger and the mouse are reported once, as what they are.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
  // A signal becomes the quit event, also after an offscreen display has asked otherwise.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "0");
  return {nullptr, options.title, options.size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI, options.msaa};
}

void FitToDesktop(SDL_Window* window, PixelSize size) {
  // Left for the frame that a window manager puts around the window: a title bar above, thin edges at the sides.
  constexpr PixelSize kFrameRoom{16, 64};
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &desktop) != 0) return;
  const PixelSize room{desktop.w - kFrameRoom.width, desktop.h - kFrameRoom.height};
  if (room.width >= size.width && room.height >= size.height) return;
  // The side with the least room sets the scale, and the window keeps the shape that was asked for.
  const bool isWidthTighter = room.width * size.height < room.height * size.width;
  SDL_SetWindowSize(window, isWidthTighter ? room.width : size.width * room.height / size.height,
                    isWidthTighter ? size.height * room.width / size.width : room.height);
  SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

// The window takes the display's place and size before it asks for fullscreen. Without a window manager that request
// changes nothing on the screen, while SDL takes the window to be as large as the display from then on; a window of
// any other size would show only part of the picture, and clicks would miss what they were aimed at.
void FillDisplay(SDL_Window* window) {
  SDL_Rect whole;
  if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &whole) == 0) {
    SDL_SetWindowPosition(window, whole.x, whole.y);
    SDL_SetWindowSize(window, whole.w, whole.h);
  }
  SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace

Window::Window(const WindowOptions& options) : display(std::make_unique<GlDisplay>(SettingsFor(options))) {
  SDL_SetWindowMinimumSize(display->Handle(), kSmallestWindow.width, kSmallestWindow.height);
  if (options.fullscreen) {
    FillDisplay(display->Handle());
  } else {
    FitToDesktop(display->Handle(), options.size);
  }
  SDL_GL_SetSwapInterval(1);
}

Window::~Window() = default;

Window::State Window::Poll() {
  SDL_PumpEvents();
  MeasureScreen();
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
  return state;
}

void Window::Present() {
  const RenderTarget& frame = display->DrawFrame();
  if (frame.Size() != pixels) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(kInkColor.r, kInkColor.g, kInkColor.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  frame.CopyToWindow(glm::ivec2(Letterbox(pixels).Min()));
  SDL_GL_SwapWindow(display->Handle());
}

void Window::SetIcon(const std::filesystem::path& svgFile) {
  constexpr int kIconWidth = 128;
  const Bitmap icon = RasterizeSvg(svgFile, kIconWidth);
  SDL_SetWindowIcon(display->Handle(), AsSurface(icon).get());
}

void Window::KeepAwake(bool isKept) { isKept ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

Bitmap Window::Capture(int superSize) { return display->Capture(superSize); }

Bitmap Window::ReadPixels(const Texture& texture) { return display->ReadPixels(texture); }

void Window::MeasureScreen() {
  const PixelSize before = pixels;
  SDL_GL_GetDrawableSize(display->Handle(), &pixels.width, &pixels.height);
  Screen screen = Input::GetScreen();
  screen.size = Letterbox(pixels).Size();
  if (pixels != before) {
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(display->Handle()), nullptr, &screen.dotsPerInch, nullptr);
    if (screen.dotsPerInch <= 0) screen.dotsPerInch = Screen{}.dotsPerInch;
  }
  Input::SetScreen(screen);
}

void Window::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      state.quit = true;
      break;
    case SDL_APP_LOWMEMORY:
      World::OnLowMemory()();
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      state.paused = true;
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      state.paused = false;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) state.paused = true;
      if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED)
        state.paused = false;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
      HandleMouse(event);
      break;
    case SDL_FINGERDOWN:
      HandleFinger(event, TouchPhase::Began);
      break;
    case SDL_FINGERMOTION:
      HandleFinger(event, TouchPhase::Moved);
      break;
    case SDL_FINGERUP:
      HandleFinger(event, TouchPhase::Ended);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (const std::optional<Key> key = ToKey(event.key.keysym.sym); key && !event.key.repeat) {
        Input::ReportKey(*key, event.type == SDL_KEYDOWN);
      }
      break;
    case SDL_TEXTINPUT:
      Input::ReportText(event.text.text);
      break;
    default:
      break;
  }
}

void Window::HandleMouse(const SDL_Event& event) {
  glm::ivec2 points{1};
  SDL_GetWindowSize(display->Handle(), &points.x, &points.y);
  const auto report = [&](TouchPhase phase, int x, int y) {
    ReportTouch(kMouseFinger, phase, Vec2(x, y) / Vec2(points));
  };
  const bool isPress = event.type == SDL_MOUSEBUTTONDOWN;
  if (event.type == SDL_MOUSEMOTION) {
    if (isMouseDown) report(TouchPhase::Moved, event.motion.x, event.motion.y);
  } else if (event.button.button == SDL_BUTTON_LEFT && isPress != isMouseDown) {
    isMouseDown = isPress;
    report(isPress ? TouchPhase::Began : TouchPhase::Ended, event.button.x, event.button.y);
  }
}

void Window::HandleFinger(const SDL_Event& event, TouchPhase phase) {
  constexpr SDL_FingerID kIdMask = 0xFFFFFF;
  const SDL_TouchFingerEvent& touch = event.tfinger;
  if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  ReportTouch(kMouseFinger + 1 + static_cast<int>(touch.fingerId & kIdMask), phase, {touch.x, touch.y});
}

void Window::ReportTouch(int finger, TouchPhase phase, Vec2 share) const {
  Input::ReportTouch(finger, phase, Vec2(share.x, 1 - share.y) * pixels.ToVec2() - Letterbox(pixels).Min());
}

}  // namespace platform
