/*
 * Answers a ray query by testing each switched-on collider's world shape in turn and keeping the
 * smallest entry distance.
 */
#include "engine/physics/physics.h"

#include "engine/core/per_run.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/node.h"

namespace engine {

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, LayerMask layers) {
  direction = Normalized(direction);
  std::optional<RaycastHit> nearest;
  for (Collider* collider : PerRun<PhysicsWorld>().Colliders()) {
    if (!layers.Has(collider->GetNode().layer)) continue;
    const Shape shape = collider->WorldShape();
    // The shape query takes a segment, so the ray is cut at a length that passes the whole shape:
    // a center 10 away, half extents (3, 4, 0) and radius 1 give 10 + 5 + 1 = 16.
    const float farSide = glm::distance(origin, shape.center) + glm::length(shape.halfExtents) + shape.radius;
    const std::optional<float> distance = EntryDistance(shape, origin, origin + direction * farSide);
    if (distance && (!nearest || *distance < nearest->distance)) {
      nearest = RaycastHit{collider, origin + direction * *distance, *distance};
    }
  }
  return nearest;
}

}  // namespace engine
