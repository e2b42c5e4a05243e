#pragma once

#include "game/prelude.h"

namespace engine {
class Camera;
}

namespace game::CoreTellam {

// A camera mount that trails its target within bounds, while the camera below it looks at `lookAt`.
class CameraController final : public Component {
 public:
  MEMBER_ENUM(UpdateType, Normal, Late, Fixed);
  MEMBER_ENUM(SmoothType, SmoothDamp, SmoothLerp);

  FIELDS(target, lookAt, offsetControl, dampTime, smooth, useBoundX, useBoundY, useBoundZ, minBound, maxBound,
         updateType, smoothType)

  [[nodiscard]] Vec3 CurrentOffset() const { return offsetControl->LocalPosition(); }
  // At once when `duration` is 0.
  void LerpOffset(Vec3 offset, float duration, float delay);
  // The last move of the offset.
  [[nodiscard]] Tween Animation() const { return animation; }

 private:
  void OnStart() override;
  void Update() override { FollowIn(UpdateType::Normal); }
  void LateUpdate() override { FollowIn(UpdateType::Late); }
  void PhysicsUpdate() override { FollowIn(UpdateType::Fixed); }
  void FollowIn(UpdateType phase);
  [[nodiscard]] Vec3 Bounded(Vec3 point) const;

  Ref<Node> target;
  Ref<Node> lookAt;
  Ref<Node> offsetControl;
  float dampTime = 0.2f;
  float smooth = 0;
  bool useBoundX = true;
  bool useBoundY = true;
  bool useBoundZ = true;
  Vec3 minBound{};
  Vec3 maxBound{};
  UpdateType updateType = UpdateType::Normal;
  SmoothType smoothType = SmoothType::SmoothDamp;

  Ref<Camera> camera;
  Vec3 currentVelocity{};
  Tween animation;
};

}  // namespace game::CoreTellam
