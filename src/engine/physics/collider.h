#pragma once

#include "engine/physics/shape.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

// A volume that follows its node. It belongs to the nearest `RigidBody` at or above that node, or else stands still.
// A solid one blocks bodies; a trigger only notices what it overlaps. Switch it with `SetEnabled`.
class Collider : public Component {
 public:
  [[nodiscard]] Shape WorldShape() const;
  // The point of the world-aligned box around the collider that is nearest to `point`.
  [[nodiscard]] Vec3 ClosestPointOnBounds(Vec3 point) const;

  bool isTrigger = false;
  Vec3 center{};
  // Two colliders meet only when each has the layer of the other's node here.
  LayerMask collidesWith;
  FIELDS(isTrigger, center, collidesWith)

 private:
  // The extents and radius under a world scale.
  [[nodiscard]] virtual Shape Dimensions(Vec3 scale) const = 0;

  void OnEnable() override;
  void OnDisable() override;
};

class BoxCollider final : public Collider {
 public:
  Vec3 size{1};
  FIELDS_EXTENDING(Collider, size)

 private:
  [[nodiscard]] Shape Dimensions(Vec3 scale) const override;
};

class SphereCollider final : public Collider {
 public:
  float radius = 0.5f;
  FIELDS_EXTENDING(Collider, radius)

 private:
  [[nodiscard]] Shape Dimensions(Vec3 scale) const override;
};

// Along its node's y axis; `height` includes both caps.
class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  float height = 2;
  FIELDS_EXTENDING(Collider, radius, height)

 private:
  [[nodiscard]] Shape Dimensions(Vec3 scale) const override;
};

// The capsule that keeps a walking character out of walls and of other characters.
class CharacterController final : public CapsuleCollider {
 public:
  // The depth of the capsule's yielding outer layer.
  float skinWidth = 0.08f;
  FIELDS_EXTENDING(CapsuleCollider, skinWidth)
};

// For a component that wants to know what the colliders at and below its node touch. Reports come after each physics
// step, nearest first, and stop at once when either collider is switched off.
class ContactListener {
 public:
  // On every step of an overlap in which either side is a trigger, also an overlap that lay along the step's way.
  virtual void OnTriggerStay(Collider& /*other*/) {}
  // Two solids, at least one of them on a moving body: the step on which they meet, and every later step in touch.
  virtual void OnCollisionEnter(Collider& /*other*/) {}
  virtual void OnCollisionStay(Collider& /*other*/) {}

 protected:
  ~ContactListener() = default;
};

}  // namespace engine
