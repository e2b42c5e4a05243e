#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/physics/shape.h"

namespace engine {

// One body as the solver sees it during a step.
struct SolverBody {
  // What the body is made of. A change to it makes the solver forget the body's contacts.
  struct Build {
    std::vector<Shape> solids;  // Relative to the body's pose.
    float mass = 0;             // 0: it blocks others and is never moved.
    float friction = 0;
    bool useGravity = false;
    Vec3 freeAxes{1};  // 1 for each axis along which it may move, else 0.
    bool canTurn = true;
    std::uint32_t layers = 0;
    std::uint32_t meetsLayers = 0;
  };

  std::int64_t id = 0;
  Build build;
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  Vec3 velocity{0};
  Vec3 angularVelocity{0};
};

// Moves bodies and keeps solid ones apart. Nothing bounces.
class Solver {
 public:
  Solver();
  ~Solver();

  // Advances the poses and velocities of `bodies`. A body is known again by its id; one that is missing is forgotten.
  void Step(std::span<SolverBody> bodies, float seconds);

 private:
  class World;
  std::unique_ptr<World> world;
};

}  // namespace engine
