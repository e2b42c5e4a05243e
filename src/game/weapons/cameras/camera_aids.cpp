/*
 * Follows, shakes and turns cameras through five components that share no state and work on their
 * own. Three of them act in LateUpdate, the two shakes on a call or on being enabled.
 */
#include "game/weapons/cameras/camera_aids.h"

#include "engine/animation/animator.h"
#include "engine/camera/virtual_camera.h"
#include "engine/graphics/camera.h"
#include "engine/scene/registry.h"

namespace game {

REGISTER_COMPONENT(CameraPosition);
REGISTER_COMPONENT(CameraShake, ACTION(ShakeCamera));
REGISTER_COMPONENT(ShakeCamera);
REGISTER_COMPONENT(Align3DCam, ACTION(CalculateSlopes));
REGISTER_COMPONENT(LookAtCamera);

void CameraPosition::LateUpdate() {
  constexpr float kSlack = 0.1f;
  if (!target) return;
  const Vec3 own = GetNode().Position();
  const float targetX = target->Position().x;
  // Within 0.1 it stays put, and beyond that it jumps the whole way: from x 2, a target at 2.05
  // changes nothing and one at 2.3 moves it to 2.3.
  if (std::abs(targetX - own.x) > kSlack) GetNode().SetPosition({targetX, own.y, own.z});
}

void CameraShake::ShakeCamera() {
  if (CamerShakeAnimator) CamerShakeAnimator->SetTrigger(Animator::IdOf("CameraShakeTrigger"));
}

void ShakeCamera::OnEnable() {
  if (virtualCamera) virtualCamera->noise = {.amplitudeGain = shakeStrong, .frequencyGain = shakeFreq};
}

void ShakeCamera::OnDisable() {
  // Zero amplitude is enough to stop the shake, and OnEnable sets both gains anew.
  if (virtualCamera) virtualCamera->noise.amplitudeGain = 0;
}

void Align3DCam::OnCreate() {
  // Keeps just the direction of the offset, as LateUpdate works out its length from the targets.
  if (virtualCamera) framingNormal = Normalized(virtualCamera->followOffset);
}

void Align3DCam::CalculateSlopes() {
  // Equal distances would divide by zero, so the line is left as it was.
  if (!virtualCamera || secondaryDistance == minDistance) return;
  // With the pairs (2, 5) and (6, 13) the slope is 8 / 4 = 2 and the offset 5 - 2 * 2 = 1, so a
  // distance of 4 puts the camera at 9.
  transposerLinearSlope = (secondaryCamDistance - minCamDist) / (secondaryDistance - minDistance);
  transposerLinearOffset = minCamDist - minDistance * transposerLinearSlope;
}

void Align3DCam::LateUpdate() {
  if (!tA || !tB) return;
  const Vec3 line = tA->Position() - tB->Position();
  if (virtualCamera) {
    // Targets closer than minDistance count as that far apart, which stops the camera from closing
    // in further.
    const float distance = std::max(minDistance, glm::length(line));
    virtualCamera->followOffset = framingNormal * (transposerLinearOffset + distance * transposerLinearSlope);
  }
  // The height is dropped, so that a jumping target does not tilt the view.
  TurnSideOn(Normalized({line.x, 0, line.z}));
}

// Of the two sides it takes the nearer, so that it does not flip when the targets pass each other.
void Align3DCam::TurnSideOn(Vec3 line) {
  if (line == kZero) return;
  const Quat oneSide = LookRotation(line) * AngleAxis(90, kUp);
  const Quat otherSide = oneSide * AngleAxis(180, kUp);
  // A quaternion and its negative are the same rotation, so the sign of the dot product is
  // ignored; nearer to 1 is closer.
  const auto nearness = [this](Quat side) { return std::abs(glm::dot(side, GetNode().Rotation())); };
  GetNode().SetRotation(nearness(oneSide) > nearness(otherSide) ? oneSide : otherSide);
}

void LookAtCamera::LateUpdate() {
  if (!mainCamera) mainCamera = Camera::Main();
  if (mainCamera) GetNode().SetRotation(mainCamera->GetNode().Rotation());
}

}  // namespace game
