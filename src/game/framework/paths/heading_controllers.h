#pragma once

#include "game/prelude.h"

namespace game {

// The whole angle between +z and `direction`, negative when it points to the left.
[[nodiscard]] float HeadingOf(Vec3 direction);

// Eases its node's heading towards `desiredRot`.
class RotateController : public Component {
 public:
  FIELDS(dampingRot, desiredRot)

  void RotateTo(Vec3 target) { desiredRot = HeadingOf(target - GetNode().Position()); }

  float dampingRot = 10;
  float desiredRot = 0;

 private:
  void Update() override;
};

// Rolls its node about z while easing its heading towards `desiredRot`.
class RollingController : public Component {
 public:
  // Degrees of roll a second at a speed of 1.
  static constexpr float baseRollSpeed = 720;

  FIELDS(dampingRot, desiredRot, Inversing, RollSpeed)

  void SetSpeed(float speed) { RollSpeed = speed * baseRollSpeed; }

  float dampingRot = 10;
  float desiredRot = 0;
  bool Inversing = false;
  float RollSpeed = baseRollSpeed;

 private:
  void Update() override;
};

}  // namespace game
