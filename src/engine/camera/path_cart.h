#pragma once

#include <vector>

#include "engine/core/spline.h"
#include "engine/scene/component.h"

namespace engine {

class Reader;

// A smooth curve through waypoints in its node's space.
class SmoothPath : public Component {
 public:
  FIELDS(waypoints)

  // `fraction` is the share of the whole length.
  [[nodiscard]] Vec3 LocalPointAt(float fraction);
  void AfterRead(const Reader& in) const;

  std::vector<Vec3> waypoints;

 private:
  Spline curve;
};

// Rides a path in game time, from 0 at its start to 1 at its end, and stops at either.
class PathCart : public Component {
 public:
  FIELDS(path, position, speed)

  void AfterRead(const Reader& in) const;
  [[nodiscard]] float Position() const { return position; }
  void SetPosition(float fraction);

  // Fractions of the path a second; negative towards its start.
  float speed = 0;

 private:
  void Update() override;

  Ref<SmoothPath> path;
  float position = 0;
};

}  // namespace engine
