/*
 * Moves its node towards a target in the one update phase that `updateType` selects, by spring or
 * by linear blend. The goal is the target's bounded position plus the local position of
 * `offsetControl`, so moving that node shifts the view. The child camera is turned to `lookAt`
 * last, from its new place.
 */
#include "game/weapons/cameras/follow_camera.h"

#include "engine/graphics/camera.h"
#include "engine/scene/registry.h"

namespace game::CoreTellam {
namespace {

// One step of a critically damped spring that lags about `smoothTime` behind its goal.
Vec3 SpringTowards(Vec3 position, Vec3 goal, Vec3& velocity, float smoothTime, float step) {
  const float stiffness = 2 / std::max(smoothTime, 1e-4f);
  // With `smoothTime` 0.2 and `step` 0.02, stiffness is 10 and decay about 0.82, so a lag of 1 at
  // rest shrinks to about 0.98.
  const float decay = std::exp(-stiffness * step);
  const Vec3 lag = position - goal;
  const Vec3 drift = (velocity + stiffness * lag) * step;
  velocity = (velocity - stiffness * drift) * decay;
  return goal + (lag + drift) * decay;
}

}  // namespace

REGISTER_COMPONENT(CameraController);

void CameraController::OnStart() { camera = GetNode().GetInChildren<Camera>(); }

void CameraController::LerpOffset(Vec3 offset, float duration, float delay) {
  if (duration > 0) {
    animation = TweenLocalMove(*offsetControl, offset, duration).SetDelay(delay);
  } else {
    offsetControl->SetLocalPosition(offset);
  }
}

void CameraController::FollowIn(UpdateType phase) {
  if (phase != updateType || !target) return;
  const float step = Time::Delta();
  const Vec3 position = GetNode().Position();
  // The bounds limit the target's point, not the camera, which can stand outside them by the
  // offset.
  const Vec3 desired = Bounded(target->Position()) + CurrentOffset();
  GetNode().SetPosition(smoothType == SmoothType::SmoothLerp
                            ? Lerp(position, desired, smooth * step)
                            : SpringTowards(position, desired, currentVelocity, dampTime * step, step));
  if (camera && lookAt) camera->GetNode().LookAt(lookAt->Position());
}

Vec3 CameraController::Bounded(Vec3 point) const {
  // Each axis is chosen separately: with a `maxBound.x` of 10, an x of 12 becomes 10 if
  // `useBoundX` is set and stays 12 if not.
  return glm::mix(point, glm::clamp(point, minBound, maxBound), glm::bvec3(useBoundX, useBoundY, useBoundZ));
}

}  // namespace game::CoreTellam
