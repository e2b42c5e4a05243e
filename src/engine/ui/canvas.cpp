/*
 * Converts between screen pixels and canvas units, and lists the enabled canvases in the run's
 * `UiSystem`.
 */
#include "engine/ui/canvas.h"

#include "engine/core/input.h"
#include "engine/core/per_run.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

float PixelsPerUnit() {
  const Vec2 screen = Input::GetScreen().size;
  // The smaller ratio keeps the whole minimum area visible: 1080 by 2400 pixels give min(1, 1.25)
  // = 1, so 1080 by 2400 units.
  return std::min(screen.x / Canvas::kWidth, screen.y / Canvas::kHeight);
}

}  // namespace

REGISTER_COMPONENT(Canvas);

Vec2 Canvas::Size() { return Input::GetScreen().size / PixelsPerUnit(); }

Vec2 Canvas::FromScreen(Vec2 pixel) { return pixel / PixelsPerUnit() - Size() / 2.0f; }

Vec2 Canvas::ToScreen(Vec2 point) { return (point + Size() / 2.0f) * PixelsPerUnit(); }

void Canvas::OnEnable() { PerRun<UiSystem>().canvases.push_back(this); }

void Canvas::OnDisable() { std::erase(PerRun<UiSystem>().canvases, this); }

}  // namespace engine
