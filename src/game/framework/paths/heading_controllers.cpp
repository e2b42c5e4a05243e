/*
 * Turns nodes by easing their rotation a fraction of the way to a goal on each update, the
 * fraction being held between 0 and 1.
 */
#include "game/framework/paths/heading_controllers.h"

#include "engine/scene/registry.h"

namespace game {
namespace {

void BlendRotation(Node& node, Vec3 goalAngles, float factor) {
  node.SetRotation(glm::slerp(node.Rotation(), FromEuler(goalAngles), Clamp01(factor)));
}

}  // namespace

REGISTER_COMPONENT(RotateController);
REGISTER_COMPONENT(RollingController);

float HeadingOf(Vec3 direction) {
  // Height counts as well: (1, 0, 1) gives 45, (-1, 0, 1) gives -45 and (0, 1, 0) gives 90.
  const float angle = std::atan2(std::hypot(direction.x, direction.y), direction.z) * kRadToDeg;
  return direction.x < 0 ? -angle : angle;
}

void RotateController::Update() {
  const Vec3 angles = GetNode().Euler();
  BlendRotation(GetNode(), {angles.x, desiredRot, angles.z}, Time::Delta() * dampingRot);
}

void RollingController::Update() {
  const float roll = (Inversing ? -RollSpeed : RollSpeed) * Time::Delta();
  // The goal's x angle is 0, so any pitch is eased away.
  BlendRotation(GetNode(), {0, desiredRot, GetNode().Euler().z + roll}, Time::kPhysicsStep * dampingRot);
}

}  // namespace game
