/*
 * Moves the bodies once per physics step, between the two halves of contact tracking. Bodies and
 * solid colliders become plain descriptions, the solver advances those, and the results are copied
 * back to the bodies that are not kinematic. The order of `described` ties this together: entry i
 * belongs to body i, and scenery comes after the last body.
 */
#include "engine/physics/physics_world.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Of a collider without a body. The solver multiplies the two sides' frictions, so this leaves it to the body.
constexpr float kSceneryFriction = 1;

SolverBody Describe(const Node& node) {
  return {.id = node.Id(),
          .build = {.friction = kSceneryFriction},
          .position = node.Position(),
          .rotation = node.Rotation()};
}

SolverBody Describe(const RigidBody& body) {
  SolverBody described = Describe(body.GetNode());
  described.build.mass = body.IsKinematic() ? 0 : body.mass;
  described.build.friction = body.friction;
  described.build.useGravity = body.useGravity;
  for (int axis = 0; axis < 3; ++axis) described.build.freeAxes[axis] = body.freezePosition[axis] ? 0 : 1;
  described.build.canTurn = !body.freezeRotation;
  described.velocity = body.Velocity();
  described.angularVelocity = body.AngularVelocity();
  return described;
}

// Takes the world shape into the body's frame: with the body at (5, 0, 0) turned 90 degrees about
// y, a center at (5, 0, -2) becomes (2, 0, 0). The layers of all solids are merged, so the solver
// filters whole bodies, not single colliders.
void AddSolid(SolverBody& body, const Collider& collider) {
  const Quat toLocal = glm::inverse(body.rotation);
  Shape shape = collider.WorldShape();
  shape.center = toLocal * (shape.center - body.position);
  shape.rotation = toLocal * shape.rotation;
  body.build.solids.push_back(shape);
  body.build.layers |= LayerMask::Only(collider.GetNode().layer).bits;
  body.build.meetsLayers |= collider.collidesWith.bits;
}

void Apply(const SolverBody& solved, RigidBody& body) {
  Node& node = body.GetNode();
  if (solved.position != node.Position()) node.SetPosition(solved.position);
  // The solver holds the rotation as a matrix, so even a still body's quaternion can come back
  // slightly changed. Writing it only while the body turns keeps a resting node from drifting.
  if (solved.angularVelocity != kZero) node.SetRotation(solved.rotation);
  body.SetVelocity(solved.velocity);
  body.SetAngularVelocity(solved.angularVelocity);
}

}  // namespace

PhysicsWorld::PhysicsWorld() { World::On(Phase::Physics) += {this, &PhysicsWorld::Step}; }

void PhysicsWorld::Add(Collider& collider) { colliders.push_back(&collider); }

void PhysicsWorld::Remove(Collider& collider) {
  std::erase(colliders, &collider);
  contacts.Forget(collider);
}

void PhysicsWorld::Add(RigidBody& body) { bodies.push_back(&body); }

void PhysicsWorld::Remove(RigidBody& body) { std::erase(bodies, &body); }

void PhysicsWorld::Step() {
  contacts.BeginStep(colliders);
  MoveBodies();
  contacts.EndStep();
}

void PhysicsWorld::MoveBodies() {
  // This also holds when there are no bodies. Contacts are tracked regardless, by `Step`.
  if (std::ranges::all_of(bodies, &RigidBody::IsKinematic)) return;
  DescribeBodies();
  solver.Step(described, Time::kPhysicsStep);
  for (std::size_t i = 0; i < bodies.size(); ++i) {
    if (!bodies[i]->IsKinematic()) Apply(described[i], *bodies[i]);
  }
}

// The rigid bodies in their order, then the nodes of solid colliders that have none.
void PhysicsWorld::DescribeBodies() {
  for (; !described.empty(); described.pop_back()) spareSolids.push_back(std::move(described.back().build.solids));
  for (const RigidBody* body : bodies) AddDescription(Describe(*body));
  for (const Collider* collider : colliders) {
    if (collider->isTrigger) continue;
    const RigidBody* body = collider->GetNode().GetInParents<RigidBody>();
    const Node& carrier = body ? body->GetNode() : collider->GetNode();
    // Colliders that belong to one body share its entry, as do several on one node without a body.
    // A body that is not in `bodies` has no entry yet, so its node is added as scenery, with mass
    // 0.
    const auto known = std::ranges::find(described, carrier.Id(), &SolverBody::id);
    AddSolid(known != described.end() ? *known : AddDescription(Describe(carrier)), *collider);
  }
}

// Swaps in a used vector for its capacity, so `solids` must be empty on entry. The returned
// reference holds only until the next call, which may move the entries.
SolverBody& PhysicsWorld::AddDescription(SolverBody body) {
  if (!spareSolids.empty()) {
    body.build.solids = std::move(spareSolids.back());
    body.build.solids.clear();
    spareSolids.pop_back();
  }
  return described.emplace_back(std::move(body));
}

}  // namespace engine
