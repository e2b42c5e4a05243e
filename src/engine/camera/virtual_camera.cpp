/*
 * Picks the live virtual camera and works out the shot it wants. Enabled cameras stand in a
 * per-run list, which `Live` searches. `Aim` settles the position, then the rotation, and lets
 * framing replace the position last, because framing depends on the final rotation.
 */
#include "engine/camera/virtual_camera.h"

#include "engine/camera/camera_brain.h"
#include "engine/camera/camera_subject.h"
#include "engine/core/active_list.h"
#include "engine/core/per_run.h"
#include "engine/graphics/camera.h"
#include "engine/scene/registry.h"

namespace engine {
namespace {

ActiveList<VirtualCamera>& Running() { return PerRun<ActiveList<VirtualCamera>>(); }

// The two edges of the window on one axis are planes through the camera. This pushes them in until they touch.
class Wedge {
 public:
  // Window edges become slopes, in distance across per unit of depth: with a half extent of 0.5,
  // an edge at 0.25 gives -0.25.
  Wedge(float halfExtent, float low, float high)
      : lowSlope((2 * low - 1) * halfExtent), highSlope((2 * high - 1) * halfExtent) {}

  // Each bound is where an edge plane through the point crosses depth 0. With slopes of -0.5 and
  // 0.5, points at -1 and 1 across and depth 10 give bounds of 4 and -4, so the planes meet at
  // depth 8.
  void Enclose(float across, float depth) {
    lowBound = std::min(lowBound, across - lowSlope * depth);
    highBound = std::max(highBound, across - highSlope * depth);
  }
  [[nodiscard]] float NearestDepth() const { return (lowBound - highBound) / (highSlope - lowSlope); }
  [[nodiscard]] float CentreAt(float depth) const {
    return (lowBound + highBound + (lowSlope + highSlope) * depth) / 2;
  }

 private:
  float lowSlope;
  float highSlope;
  float lowBound = INFINITY;
  float highBound = -INFINITY;
};

std::optional<Vec3> FramingPosition(const VirtualCamera& camera, Quat rotation, float aspect) {
  const Vec2 halfExtent = Camera::HalfExtentOf(camera.fieldOfView, aspect);
  Wedge sideways(halfExtent.x, camera.window.x, camera.window.z);
  Wedge upright(halfExtent.y, camera.window.y, camera.window.w);
  bool hasSubject = false;
  PerRun<ActiveList<CameraSubject>>().ForEach([&](const CameraSubject& subject) {
    if (std::ranges::find(camera.frames, subject.group) == camera.frames.end()) return;
    hasSubject = true;
    for (const Vec3 corner : subject.Corners()) {
      // Undoing the rotation puts corners in the camera's axes, where z is depth.
      const Vec3 seen = glm::conjugate(rotation) * corner;
      sideways.Enclose(seen.x, seen.z);
      upright.Enclose(seen.y, seen.z);
    }
  });
  if (!hasSubject) return std::nullopt;
  // The smaller depth is further back, so the axis that needs more room decides.
  const float depth = std::min(sideways.NearestDepth(), upright.NearestDepth());
  return rotation * Vec3(sideways.CentreAt(depth), upright.CentreAt(depth), depth);
}

}  // namespace

REGISTER_COMPONENT(VirtualCamera);

VirtualCamera* VirtualCamera::Live() {
  VirtualCamera* live = nullptr;
  Running().ForEach([&](VirtualCamera& camera) {
    // With `>=`, the later entry in the list wins a tie.
    if (!live || camera.priority >= live->priority) live = &camera;
  });
  return live;
}

bool VirtualCamera::IsBlending() const {
  const Camera* main = Camera::Main();
  const auto* brain = main ? main->GetNode().Get<CameraBrain>() : nullptr;
  return brain && brain->IsRunning() && Live() == this && !brain->HasArrivedAt(*this);
}

Shot VirtualCamera::Aim(float aspect) const {
  Shot shot{follow ? follow->Position() + followOffset : GetNode().Position(), GetNode().Rotation(), fieldOfView};
  if (lookAt) shot.rotation = LookRotation(lookAt->Position() + lookOffset - shot.position);
  shot.position = FramingPosition(*this, shot.rotation, aspect).value_or(shot.position);
  return shot;
}

void VirtualCamera::OnEnable() { Running().Add(this); }
void VirtualCamera::OnDisable() { Running().Remove(this); }

}  // namespace engine
