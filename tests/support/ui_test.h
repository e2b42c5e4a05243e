#pragma once

#include "engine/core/input.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui.h"
#include "support/test_world.h"

namespace testing_support {

// A world with a finger. Points are on the canvas, from the middle of the screen.
class UiTest : public WorldTest {
 protected:
  void Finger(engine::TouchPhase phase, engine::Vec2 point) {
    engine::Input::ReportTouch(0, phase, engine::Canvas::ToScreen(point));
    RunFrames(1);
  }

  void TapAt(engine::Vec2 point) {
    Finger(engine::TouchPhase::Began, point);
    Finger(engine::TouchPhase::Ended, point);
  }

  void Tap(const engine::Node& node) { TapAt(engine::Canvas::FromScreen(engine::Ui::ScreenRect(node).Center())); }
};

}  // namespace testing_support
