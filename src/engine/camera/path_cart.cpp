#include "engine/camera/path_cart.h"

#include "engine/content/unset_reference.h"
#include "engine/core/time.h"
#include "engine/scene/registry.h"

namespace engine {

REGISTER_COMPONENT(SmoothPath);
REGISTER_COMPONENT(PathCart);

void PathCart::AfterRead(const Reader& in) const { UnsetReference::Refuse(*this, in); }

Vec3 SmoothPath::LocalPointAt(float fraction) {
  if (curve.Length() == 0) curve = Spline(waypoints);
  return curve.At(fraction);
}

void SmoothPath::AfterRead(const Reader& in) const { in.Require(waypoints.size() >= 2, "a path needs two waypoints"); }

// The cart stays upright on the curve as it lies in the path's xy plane, so that it can carry a pointer.
void PathCart::SetPosition(float fraction) {
  constexpr float kLookAhead = 0.01f;
  position = Clamp01(fraction);
  const Vec3 heading = path->LocalPointAt(position + kLookAhead) - path->LocalPointAt(position - kLookAhead);
  GetNode().SetPosition(path->GetNode().TransformPoint(path->LocalPointAt(position)));
  GetNode().SetRotation(path->GetNode().Rotation() * LookRotation(kForward, glm::cross(heading, kForward)));
}

void PathCart::Update() { SetPosition(position + speed * Time::Delta()); }

}  // namespace engine
