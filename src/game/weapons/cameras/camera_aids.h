// Small components for cameras and what stands in front of them. Scenes use them; no code does.
#pragma once

#include "game/prelude.h"

namespace engine {
class Animator;
class Camera;
class VirtualCamera;
}  // namespace engine

namespace game {

// Keeps level with its target along x, in steps.
class CameraPosition final : public Component {
 public:
  FIELDS(target)

 private:
  void LateUpdate() override;

  Ref<Node> target;
};

// Starts a shake that is an animation of the scene.
class CameraShake final : public Component {
 public:
  FIELDS(CamerShakeAnimator)

  void ShakeCamera();

 private:
  Ref<Animator> CamerShakeAnimator;
};

// Shakes a virtual camera for as long as it is enabled.
class ShakeCamera final : public Component {
 public:
  FIELDS(virtualCamera, shakeStrong, shakeFreq)

 private:
  void OnEnable() override;
  void OnDisable() override;

  Ref<VirtualCamera> virtualCamera;
  float shakeStrong = 1.2f;
  float shakeFreq = 2;
};

// Stays side-on to two targets, and backs its camera off as they part.
class Align3DCam final : public Component {
 public:
  FIELDS(tA, tB, virtualCamera, transposerLinearSlope, transposerLinearOffset, minDistance, minCamDist,
         secondaryDistance, secondaryCamDistance)

  // Draws the camera's distance as a line through (`minDistance`, `minCamDist`) and the secondary pair.
  void CalculateSlopes();

 private:
  void OnCreate() override;
  void LateUpdate() override;
  void TurnSideOn(Vec3 line);

  Ref<Node> tA;
  Ref<Node> tB;
  Ref<VirtualCamera> virtualCamera;
  Vec3 framingNormal{};
  float transposerLinearSlope = 0;
  float transposerLinearOffset = 0;
  float minDistance = 0;
  float minCamDist = 0;
  float secondaryDistance = 0;
  float secondaryCamDistance = 0;
};

// Faces the same way as the camera, by default the main one. The axis switches and the offset have no effect.
class LookAtCamera final : public Component {
 public:
  FIELDS(mainCamera, BillboardX, BillboardY, BillboardZ, OffsetToCamera)

 private:
  void LateUpdate() override;

  Ref<Camera> mainCamera;
  bool BillboardX = true;
  bool BillboardY = true;
  bool BillboardZ = true;
  float OffsetToCamera = 0;
};

}  // namespace game
