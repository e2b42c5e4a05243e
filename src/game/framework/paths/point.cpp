/*
 * Gives a path marker's position, with optional random scatter, and its exact distance to another.
 */
#include "game/framework/paths/point.h"

#include "engine/scene/registry.h"
#include "game/framework/helpers/vector_ext.h"

namespace game {

REGISTER_COMPONENT(Point);
REGISTER_COMPONENT(PointCreator);

Vec3 Point::GetPosition() const {
  const auto scatter = [this](bool onAxis) {
    // Each axis is drawn by itself, so the scatter fills a box, not a ball.
    return useNoise && onAxis ? Random::Range(-noiseRadius, noiseRadius) : 0.0f;
  };
  return GetNode().Position() + Vec3{scatter(noiseX), scatter(noiseY), scatter(noiseZ)};
}

float Point::Distance(const Point& point) const {
  return Vector3Ext::Distance(GetNode().Position(), point.GetNode().Position());
}

}  // namespace game
