#pragma once

#include <array>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Reader;

// Lets physics move its node, about the node's origin. Code may still place the node at any time.
class RigidBody final : public Component {
 public:
  [[nodiscard]] Vec3 Velocity() const { return velocity; }
  // In radians a second.
  [[nodiscard]] Vec3 AngularVelocity() const { return angularVelocity; }
  // These four do nothing to a kinematic body.
  void SetVelocity(Vec3 value);
  void SetAngularVelocity(Vec3 value);
  void AddImpulse(Vec3 impulse) { SetVelocity(velocity + impulse / mass); }
  void AddAngularImpulse(Vec3 impulse) { SetAngularVelocity(angularVelocity + impulse / mass); }
  // Ends both kinds of motion.
  void Stop();

  // A kinematic body has no motion of its own: it blocks others, and only code moves it.
  [[nodiscard]] bool IsKinematic() const { return isKinematic; }
  void SetKinematic(bool kinematic);

  float mass = 1;
  float friction = 0.6f;
  bool useGravity = true;
  // For each world axis.
  std::array<bool, 3> freezePosition{};
  bool freezeRotation = false;
  FIELDS(mass, friction, useGravity, isKinematic, freezePosition, freezeRotation)
  void AfterRead(const Reader& in) const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  bool isKinematic = false;
  Vec3 velocity{};
  Vec3 angularVelocity{};
};

}  // namespace engine
