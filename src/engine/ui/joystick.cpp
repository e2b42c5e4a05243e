/*
 * Follows the finger that lands on the node's rectangle and turns its place there into a direction
 * until it lifts.
 */
#include "engine/ui/joystick.h"

#include "engine/core/input.h"
#include "engine/scene/registry.h"
#include "engine/ui/box.h"
#include "engine/ui/ui.h"

namespace engine {

REGISTER_COMPONENT(Joystick);

void Joystick::Update() {
  const Rect area = Ui::ScreenRect(GetNode());
  const Vec2 halfSize = area.Size() / 2.0f;
  for (const Touch& touch : Input::Touches()) {
    if (!finger && touch.phase == TouchPhase::Began && area.Contains(touch.position)) finger = touch.fingerId;
    if (finger != touch.fingerId) continue;
    if (touch.HasLifted()) {
      finger.reset();
      Lean(Vec2(0));
      onRelease();
    } else {
      // Maps the rectangle to -1 to 1 on each axis: 150 pixels into a width of 200 gives 150 / 100
      // - 1 = 0.5.
      Lean((touch.position - area.Min()) / halfSize - 1.0f);
    }
  }
}

void Joystick::Lean(Vec2 towards) {
  // Only lengths above 1 are cut, so a finger at the very centre causes no division by zero.
  direction = towards / std::max(1.0f, glm::length(towards));
  if (knob) knob->SetLocalPosition(Vec3(direction * Box::RectOf(GetNode()).width / 2.0f, 0));
}

}  // namespace engine
