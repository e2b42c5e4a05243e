/*
 * Polls input each frame and passes it on to the two callbacks. Update skips a centred stick, so
 * only the release handler set in OnStart sends the zero vector.
 */
#include "game/combat/arena/input_control.h"

#include "engine/core/input.h"
#include "engine/scene/registry.h"
#include "engine/ui/joystick.h"

namespace game {

REGISTER_COMPONENT(InputControl, ACTION(Attack));

void InputControl::OnStart() {
  if (joystick) joystick->onRelease = {this, [this] { OnJoystickMove(Vec2(0)); }};
}

void InputControl::Update() {
  if (joystick && joystick->Direction() != Vec2(0)) OnJoystickMove(joystick->Direction());
  if (Input::WasPressed(Key::Digit1)) Attack();
}

}  // namespace game
