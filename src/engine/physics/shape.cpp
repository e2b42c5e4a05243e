/*
 * Answers distance and ray questions about rounded boxes. `Gap` and `EntryDistance` wrap each
 * shape in a volume that tells Bullet its farthest point in a given direction, which is all that a
 * convex query needs. `BoundsOf` and `IsWithin` are plain box arithmetic, without Bullet.
 */
#include "engine/physics/shape.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>

#include "engine/physics/bullet_math.h"

namespace engine {
namespace {

// A shape and the way it came, as one convex volume for Bullet's queries. The radius is Bullet's margin.
class SweptVolume final : public btConvexInternalShape {
 public:
  // `travel` is in world axes but Bullet asks in the shape's own, so the way back is turned into
  // those.
  explicit SweptVolume(const Shape& shape, Vec3 travel = Vec3{0})
      : pose(ToBullet(shape.center, shape.rotation)),
        halfExtents(ToBullet(shape.halfExtents)),
        wayBack(ToBullet(glm::inverse(shape.rotation) * -travel)) {
    m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
    m_collisionMargin = shape.radius;
  }

  // The farthest point is a corner at the end of the way or the same corner at its start. With
  // half extents of 1 and a way back of (-3, 0, 0), direction (-1, 0, 0) picks corner (-1, 1, 1)
  // and moves it to (-4, 1, 1).
  btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override {
    const btVector3 corner(std::copysign(halfExtents.x(), direction.x()), std::copysign(halfExtents.y(), direction.y()),
                           std::copysign(halfExtents.z(), direction.z()));
    return direction.dot(wayBack) > 0 ? corner + wayBack : corner;
  }
  void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* vertices,
                                                         int count) const override {
    for (int i = 0; i < count; ++i) vertices[i] = localGetSupportingVertexWithoutMargin(directions[i]);
  }
  void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
  const char* getName() const override { return "SweptVolume"; }

  const btTransform pose;

 private:
  btVector3 halfExtents;
  btVector3 wayBack;
};

}  // namespace

// Compares axis by axis, so it can accept boxes that are farther apart diagonally: gaps of 0.5 on
// all three axes pass for 0.5, though the distance is about 0.87. It never rejects a pair that is
// close enough.
bool ShapeBounds::IsWithin(float distance, const ShapeBounds& other) const {
  return glm::all(glm::lessThanEqual(min - distance, other.max)) &&
         glm::all(glm::lessThanEqual(other.min - distance, max));
}

ShapeBounds BoundsOf(const Shape& shape, Vec3 travel) {
  const glm::mat3 axes = glm::mat3_cast(shape.rotation);
  Vec3 reach{shape.radius};
  // Each turned axis adds its share to every world axis. Half extents of 1 turned 45 degrees about
  // z reach 0.71 + 0.71 = 1.41 along x, plus the radius.
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(axes[axis]) * shape.halfExtents[axis];
  const Vec3 start = shape.center - travel;
  return {glm::min(start, shape.center) - reach, glm::max(start, shape.center) + reach};
}

float Gap(const Shape& shape, const Shape& other, Vec3 travel) {
  const SweptVolume a(shape, travel);
  const SweptVolume b(other);
  btGjkEpaSolver2::sResults cores{};
  // Bullet measures between the cores without their margins, and fails when the cores overlap.
  // Cores 2 apart with radii 0.5 and 0.75 leave a gap of 0.75.
  if (!btGjkEpaSolver2::Distance(&a, a.pose, &b, b.pose, btVector3(1, 0, 0), cores)) return 0;
  return std::max(cores.distance - shape.radius - other.radius, 0.0f);
}

std::optional<float> EntryDistance(const Shape& shape, Vec3 from, Vec3 to) {
  SweptVolume volume(shape);
  btCollisionObject object;
  object.setCollisionShape(&volume);
  const btMatrix3x3& upright = btMatrix3x3::getIdentity();
  btCollisionWorld::ClosestRayResultCallback result(ToBullet(from), ToBullet(to));
  btCollisionWorld::rayTestSingle(btTransform(upright, ToBullet(from)), btTransform(upright, ToBullet(to)), &object,
                                  &volume, volume.pose, result);
  if (!result.hasHit()) return std::nullopt;
  return result.m_closestHitFraction * glm::distance(from, to);
}

}  // namespace engine
