/*
 * Turns a collider's fields and its node's transform into a shape in the world: Dimensions gives
 * the scaled extents for each kind, and WorldShape adds centre and rotation. Colliders join the
 * run's physics world when enabled and leave it when disabled.
 */
#include "engine/physics/collider.h"

#include "engine/core/per_run.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/registry.h"

namespace engine {

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(SphereCollider);
REGISTER_COMPONENT(CapsuleCollider);
REGISTER_COMPONENT(CharacterController);

Shape Collider::WorldShape() const {
  const Node& owner = GetNode();
  // A mirrored node has a negative scale, which must not turn extents or radius negative.
  Shape shape = Dimensions(glm::abs(owner.WorldScale()));
  shape.center = owner.TransformPoint(center);
  shape.rotation = owner.Rotation();
  return shape;
}

Vec3 Collider::ClosestPointOnBounds(Vec3 point) const {
  const ShapeBounds bounds = BoundsOf(WorldShape());
  return glm::clamp(point, bounds.min, bounds.max);
}

void Collider::OnEnable() { PerRun<PhysicsWorld>().Add(*this); }

void Collider::OnDisable() { PerRun<PhysicsWorld>().Remove(*this); }

Shape BoxCollider::Dimensions(Vec3 scale) const { return {.halfExtents = size * scale / 2.0f}; }

Shape SphereCollider::Dimensions(Vec3 scale) const {
  return {.radius = radius * std::max({scale.x, scale.y, scale.z})};
}

Shape CapsuleCollider::Dimensions(Vec3 scale) const {
  const float scaledRadius = radius * std::max(scale.x, scale.z);
  // Half the stretch between the cap centres: height 2 and radius 0.5 leave 0.5. A capsule shorter
  // than its caps becomes a sphere.
  return {.halfExtents = kUp * std::max(height * scale.y / 2 - scaledRadius, 0.0f), .radius = scaledRadius};
}

}  // namespace engine
