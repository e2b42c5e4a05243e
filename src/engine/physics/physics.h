#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/layers.h"

namespace engine {

class Collider;

struct RaycastHit {
  Collider* collider = nullptr;
  Vec3 point{};
  float distance = 0;
};

// Questions about the colliders that are switched on.
class Physics {
 public:
  // The first collider, solid or trigger, on one of `layers` that the ray enters.
  [[nodiscard]] static std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, LayerMask layers = {});
};

}  // namespace engine
