#pragma once

#include "game/prelude.h"

namespace engine {
class Joystick;
}

namespace game {

// Turns an on-screen joystick and the key 1 into callbacks. The match does not use it.
class InputControl final : public Component {
 public:
  FIELDS(joystick)

  void Attack() { OnAttack(); }

  // Every frame while the stick is off centre, and with zero when it is let go.
  Callback<Vec2> OnJoystickMove;
  Callback<> OnAttack;

 private:
  void OnStart() override;
  void Update() override;

  Ref<Joystick> joystick;
};

}  // namespace game
