#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

class View;

struct Ray {
  Vec3 origin{0};
  Vec3 direction = kForward;
};

// Looks along its node's +z, and draws to the screen or to `targetTexture`. A target keeps the last picture after the
// camera is switched off.
class Camera : public Component {
 public:
  // The running camera without a target that was enabled last; null when there is none.
  [[nodiscard]] static Camera* Main();

  // x and y run from 0 to 1 across the picture, from its bottom left; z is the distance in front of the camera.
  [[nodiscard]] Vec3 WorldToViewportPoint(Vec3 point) const;
  // The same in pixels.
  [[nodiscard]] Vec3 WorldToScreenPoint(Vec3 point) const;
  // From pixels, and a distance in front of the camera in z.
  [[nodiscard]] Vec3 ScreenToWorldPoint(Vec3 point) const;
  [[nodiscard]] Ray ScreenPointToRay(Vec2 point) const;

  // Half of the size, at a distance of 1, of a picture of that width over height.
  [[nodiscard]] static Vec2 HalfExtentOf(float fieldOfView, float aspect);

  // Fills an empty view with what the camera sees now.
  void Compose(View& view) const;

  // Vertical. On a picture narrower than 9:16 it widens, so that the sides are not lost.
  float fieldOfView = 60;
  float nearClip = 0.2f;
  float farClip = 300;
  LayerMask cullingMask;
  Sprite targetTexture;
  Color background = kClear;
  FIELDS(fieldOfView, nearClip, farClip, cullingMask, targetTexture, background)

 private:
  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override;

  [[nodiscard]] Vec2 PictureSize() const;
  [[nodiscard]] Vec2 HalfExtent() const;
};

}  // namespace engine
