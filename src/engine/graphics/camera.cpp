/*
 * Converts points between the world and the picture, and composes the views that get drawn. Both
 * go through HalfExtent, so a projected point lands where the drawing shows it. A camera without a
 * target joins a per-run list on enabling, while one with a target leaves a callback in its
 * texture that fills a view on request.
 */
#include "engine/graphics/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/input.h"
#include "engine/core/per_run.h"
#include "engine/graphics/renderers/renderer.h"
#include "engine/graphics/texture.h"
#include "engine/graphics/view.h"
#include "engine/scene/registry.h"

namespace engine {
namespace {

constexpr float kNarrowestAspect = 9.0f / 16;

struct ScreenCameras {
  std::vector<Camera*> running;
};

}  // namespace

REGISTER_COMPONENT(Camera);

Camera* Camera::Main() {
  const std::vector<Camera*>& cameras = PerRun<ScreenCameras>().running;
  return cameras.empty() ? nullptr : cameras.back();
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
  const Vec3 seen = glm::inverse(GetNode().Rotation()) * (point - GetNode().Position());
  // A point in the camera's own plane would divide by zero, so it counts as the centre at depth 0.
  if (seen.z == 0) return {0.5f, 0.5f, 0};
  // Half the picture at this depth is HalfExtent times z. Behind the camera z is negative and x
  // and y come out mirrored, so check z before using them.
  return {Vec2(seen) / (HalfExtent() * seen.z * 2.0f) + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const { return WorldToViewportPoint(point) * Vec3(PictureSize(), 1); }

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
  // Pixels become -1..1 first: x = 480 of 1920 gives 0.25 * 2 - 1 = -0.5.
  const Vec2 offset = (Vec2(point) / PictureSize() * 2.0f - 1.0f) * HalfExtent();
  return GetNode().Position() + GetNode().Rotation() * (Vec3(offset, 1) * point.z);
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
  const Vec3 origin = ScreenToWorldPoint({point, nearClip});
  return {origin, Normalized(ScreenToWorldPoint({point, nearClip + 1}) - origin)};
}

void Camera::Compose(View& view) const {
  const Vec2 half = HalfExtent() * nearClip;
  view.SetCamera(GetNode().Position(), GetNode().Rotation(),
                 glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip));
  view.farClip = farClip;
  view.background = background;
  Renderer::DrawAll(view, cullingMask);
  view.SortMeshes();
}

void Camera::OnEnable() {
  if (!targetTexture) {
    PerRun<ScreenCameras>().running.push_back(this);
    return;
  }
  targetTexture.texture->EditSource() = [camera = Ref<Camera>(this)](View& view) {
    if (camera) camera->Compose(view);
  };
}

void Camera::LateUpdate() {
  if (targetTexture) targetTexture.texture->EditSource();
}

// The host may not have drawn this camera at all yet, so the target is left with all it takes to do so later.
void Camera::OnDisable() {
  std::erase(PerRun<ScreenCameras>().running, this);
  if (!targetTexture) return;
  View still;
  still.isStill = true;
  Compose(still);
  // This replaces the callback that refers to the camera with one that owns the finished view.
  targetTexture.texture->EditSource() = [still = std::move(still)](View& view) { view = still; };
}

Vec2 Camera::PictureSize() const {
  return targetTexture ? targetTexture.texture->Size().ToVec2() : Input::GetScreen().size;
}

Vec2 Camera::HalfExtent() const {
  const Vec2 size = PictureSize();
  return HalfExtentOf(fieldOfView, size.x / size.y);
}

Vec2 Camera::HalfExtentOf(float fieldOfView, float aspect) {
  // At an aspect of 0.45 the height grows by 0.5625 / 0.45 = 1.25, which keeps the half width that
  // 9:16 would have.
  const float halfHeight = std::tan(fieldOfView / 2 * kDegToRad) * std::max(1.0f, kNarrowestAspect / aspect);
  return {halfHeight * aspect, halfHeight};
}

}  // namespace engine
