/*
 * Measures and prints the frame time in each frame while logging is on. The overlay follows the
 * log switch, whereas the optional second label merely stops changing.
 */
#include "game/tools/diagnostics/fps_display.h"

#include "engine/content/unset_reference.h"
#include "engine/core/input.h"
#include "engine/scene/registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"

namespace game {
namespace {

constexpr float kSmoothing = 0.1f;
constexpr int kTextHeightPercent = 2;

// A whole number of pixels, in canvas units.
float TextSize() {
  const float screenHeight = Input::GetScreen().size.y;
  // Whole-number division rounds down: a screen 1080 high gives 21 pixels, which is 14 units on a
  // canvas 720 high.
  const int pixels = static_cast<int>(screenHeight) * kTextHeightPercent / 100;
  return static_cast<float>(pixels) * Canvas::Size().y / screenHeight;
}

}  // namespace

REGISTER_COMPONENT(FPSDisplay);

void FPSDisplay::AfterRead(const Reader& in) const { UnsetReference::Refuse(*this, in, {"fpsText"}); }

void FPSDisplay::Update() {
  overlay->GetNode().SetActive(Log::IsEnabled());
  if (!Log::IsEnabled()) return;

  // Moves a tenth of the way to the newest frame: from 20 ms, a frame of 30 ms gives 21. Starting
  // from 0, the first readings are too low.
  deltaTime = Lerp(deltaTime, Time::RealDelta(), kSmoothing);
  const std::string text = fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, deltaTime > 0 ? 1 / deltaTime : 0);
  overlay->size = TextSize();
  overlay->SetText(text);
  if (fpsText) fpsText->SetText(text);
}

}  // namespace game
