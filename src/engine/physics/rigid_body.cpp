#include "engine/physics/rigid_body.h"

#include "engine/core/per_run.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/registry.h"

namespace engine {
namespace {

// In radians a second. A faster spin would only flicker at the rate of the physics step.
constexpr float kMaxSpin = 20;

}  // namespace

REGISTER_COMPONENT(RigidBody);

void RigidBody::SetVelocity(Vec3 value) {
  if (!isKinematic) velocity = value;
}

void RigidBody::SetAngularVelocity(Vec3 value) {
  if (!isKinematic) angularVelocity = MoveTowards(kZero, value, kMaxSpin);
}

void RigidBody::Stop() {
  velocity = kZero;
  angularVelocity = kZero;
}

void RigidBody::SetKinematic(bool kinematic) {
  isKinematic = kinematic;
  if (isKinematic) Stop();
}

void RigidBody::AfterRead(const Reader& in) const { in.Require(mass > 0, "the mass must be above 0"); }

void RigidBody::OnEnable() { PerRun<PhysicsWorld>().Add(*this); }

void RigidBody::OnDisable() {
  PerRun<PhysicsWorld>().Remove(*this);
  Stop();
}

}  // namespace engine
