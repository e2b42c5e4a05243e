/*
 * Advances bodies in a Bullet world that outlives the single step. Each description is matched by
 * id to a `Resident`, which is kept while its build stays the same, so Bullet can reuse its
 * contacts. A step drops outdated residents, creates new ones, loads every pose and velocity from
 * the descriptions, simulates once and writes the results back. The caller's values therefore win
 * over what Bullet remembers.
 */
#include "engine/physics/solver.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <map>

#include "engine/physics/bullet_math.h"

namespace engine {
namespace {

constexpr float kGravity = -9.81f;
// Local shapes are derived from world poses, so they wobble by rounding errors from step to step.
constexpr float kShapeTolerance = 1e-3f;
// Bullet's default pools take several megabytes and are meant for thousands of contacts.
constexpr int kContactPoolSize = 64;

// A quaternion and its negative are the same rotation, hence the absolute value. The dot product
// is the cosine of half the angle between them, so turns below about 5 degrees count as equal.
bool IsSame(const Shape& a, const Shape& b) {
  return glm::distance(a.center, b.center) < kShapeTolerance &&
         glm::distance(a.halfExtents, b.halfExtents) < kShapeTolerance &&
         std::abs(a.radius - b.radius) < kShapeTolerance &&
         std::abs(glm::dot(a.rotation, b.rotation)) > 1 - kShapeTolerance;
}

// Plain settings are compared exactly, and only shapes get a tolerance. Solids are compared in
// order, so the same ones in another order count as a change.
bool IsSame(const SolverBody::Build& a, const SolverBody::Build& b) {
  return a.mass == b.mass && a.friction == b.friction && a.useGravity == b.useGravity && a.freeAxes == b.freeAxes &&
         a.canTurn == b.canTurn && a.layers == b.layers && a.meetsLayers == b.meetsLayers &&
         std::ranges::equal(a.solids, b.solids, [](const Shape& x, const Shape& y) { return IsSame(x, y); });
}

// Bullet's capsule height runs between the centers of its end caps: a half extent of 0.5 and
// radius 0.25 give height 1 and a total length of 1.5.
std::unique_ptr<btCollisionShape> MakeShape(const Shape& shape) {
  if (shape.radius == 0) return std::make_unique<btBoxShape>(ToBullet(shape.halfExtents));
  if (shape.halfExtents.y == 0) return std::make_unique<btSphereShape>(shape.radius);
  return std::make_unique<btCapsuleShape>(shape.radius, 2 * shape.halfExtents.y);
}

// A body's presence in a Bullet world, for as long as it lives.
class Resident {
 public:
  Resident(btDynamicsWorld& world, const SolverBody& source) : build(source.build), world(world) {
    for (const Shape& solid : build.solids) {
      parts.push_back(MakeShape(solid));
      compound.addChildShape(ToBullet(solid.center, solid.rotation), parts.back().get());
    }
    // Without solids there is no shape to derive inertia from; this stand-by value still lets such
    // a body turn.
    btVector3 inertia(build.mass, build.mass, build.mass);
    if (!parts.empty()) {
      compound.calculateLocalInertia(build.mass, inertia);
      body.setCollisionShape(&compound);
    }
    body.setMassProps(build.mass, inertia);
    body.setFriction(build.friction);
    body.setLinearFactor(ToBullet(build.freeAxes));
    body.setAngularFactor(build.canTurn ? 1.0f : 0.0f);
    // A sleeping body would ignore the velocities that `Read` sets.
    body.setActivationState(DISABLE_DEACTIVATION);
    // The pose must be set before the body joins the world, which computes its bounds on entry.
    Read(source);
    // Two bodies meet only if each one's mask accepts the other's layers.
    world.addRigidBody(&body, static_cast<int>(build.layers), static_cast<int>(build.meetsLayers));
    // Joining the world overwrites a moving body's gravity with the world's, so this has to come
    // last.
    body.setGravity(btVector3(0, build.useGravity ? kGravity : 0, 0));
  }
  ~Resident() { world.removeRigidBody(&body); }
  Resident(const Resident&) = delete;
  Resident& operator=(const Resident&) = delete;

  void Read(const SolverBody& source) {
    body.setCenterOfMassTransform(ToBullet(source.position, source.rotation));
    // The linear factor holds back only forces and impulses, so a frozen axis must also lose its
    // given velocity: (3, 2, 1) with free axes (1, 0, 1) becomes (3, 0, 1).
    body.setLinearVelocity(ToBullet(source.velocity * build.freeAxes));
    body.setAngularVelocity(ToBullet(build.canTurn ? source.angularVelocity : Vec3{0}));
  }

  void Write(SolverBody& target) const {
    target.position = FromBullet(body.getCenterOfMassPosition());
    target.rotation = FromBullet(body.getOrientation());
    target.velocity = FromBullet(body.getLinearVelocity());
    target.angularVelocity = FromBullet(body.getAngularVelocity());
  }

  const SolverBody::Build build;

 private:
  btDynamicsWorld& world;
  std::vector<std::unique_ptr<btCollisionShape>> parts;
  btCompoundShape compound{/*enableDynamicAabbTree=*/false};
  btEmptyShape nothing;
  btRigidBody body{build.mass, nullptr, &nothing};
};

// A pool that runs out falls back to the heap, so its size does not limit the number of contacts.
btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = kContactPoolSize;
  info.m_defaultMaxCollisionAlgorithmPoolSize = kContactPoolSize;
  return info;
}

}  // namespace

class Solver::World {
 public:
  World() {
    // Overlaps are undone by moving bodies, never by giving them speed: game code places bodies inside one another.
    dynamics.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
  }

  void Step(std::span<SolverBody> bodies, float seconds) {
    std::erase_if(residents, [&](const auto& entry) {
      const auto body = std::ranges::find(bodies, entry.first, &SolverBody::id);
      return body == bodies.end() || !IsSame(body->build, entry.second.build);
    });
    for (const SolverBody& body : bodies) residents.try_emplace(body.id, dynamics, body).first->second.Read(body);
    // With no substeps allowed, Bullet advances by exactly `seconds` in one go instead of saving
    // up time.
    dynamics.stepSimulation(seconds, /*maxSubSteps=*/0);
    for (SolverBody& body : bodies) residents.at(body.id).Write(body);
  }

 private:
  // The order matters: the dynamics world uses the members above it, and the residents must be
  // destroyed first because they remove themselves from it.
  btDefaultCollisionConfiguration configuration{SmallPools()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver constraints;
  btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &constraints, &configuration};
  std::map<std::int64_t, Resident> residents;
};

Solver::Solver() : world(std::make_unique<World>()) {}
// Defined here because `World` is incomplete in the header.
Solver::~Solver() = default;

void Solver::Step(std::span<SolverBody> bodies, float seconds) { world->Step(bodies, seconds); }

}  // namespace engine
