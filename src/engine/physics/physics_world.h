#pragma once

#include <span>
#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/solver.h"

namespace engine {

class Collider;
class RigidBody;

// The run's running colliders and bodies. Each physics step it moves the bodies, then reports what touches what.
// Everything is visited in the order it was switched on, so a run repeats exactly.
class PhysicsWorld : public Owner {
 public:
  PhysicsWorld();

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(RigidBody& body);
  void Remove(RigidBody& body);
  [[nodiscard]] std::span<Collider* const> Colliders() const { return colliders; }

 private:
  void Step();
  void MoveBodies();
  void DescribeBodies();
  SolverBody& AddDescription(SolverBody body);

  std::vector<Collider*> colliders;
  std::vector<RigidBody*> bodies;
  // Both keep their memory from step to step.
  std::vector<SolverBody> described;
  std::vector<std::vector<Shape>> spareSolids;
  Solver solver;
  ContactTracker contacts;
};

}  // namespace engine
