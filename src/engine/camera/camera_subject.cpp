/*
 * Puts the subject on the run's list while it is enabled, and finds its box's corners.
 */
#include "engine/camera/camera_subject.h"

#include "engine/core/active_list.h"
#include "engine/core/per_run.h"
#include "engine/scene/registry.h"

namespace engine {

REGISTER_COMPONENT(CameraSubject);

std::array<Vec3, 8> CameraSubject::Corners() const {
  const Vec3 lowest = GetNode().Position() + center - size / 2.0f;
  std::array<Vec3, 8> corners{};
  // The bits of `i` pick each side: 5 is high x, low y, high z.
  for (int i = 0; i < 8; ++i) corners[i] = lowest + size * Vec3(i & 1, i >> 1 & 1, i >> 2);
  return corners;
}

void CameraSubject::OnEnable() { PerRun<ActiveList<CameraSubject>>().Add(this); }
void CameraSubject::OnDisable() { PerRun<ActiveList<CameraSubject>>().Remove(this); }

}  // namespace engine
