#pragma once

#include <array>

#include "game/prelude.h"

namespace game {

// A marker on a path.
class Point : public Component {
 public:
  FIELDS(GizmoShowNodes, color, radiusColor, useNoise, noiseRadius, noiseX, noiseY, noiseZ)

  // With `useNoise`, scattered anew at every call.
  [[nodiscard]] Vec3 GetPosition() const;
  // Between the two markers, without scatter.
  [[nodiscard]] float Distance(const Point& point) const;

 private:
  // These three are for editing tools; the game draws no markers.
  bool GizmoShowNodes = true;
  Color color = kWhite;
  Color radiusColor{0, 1, 1, 1};

  bool useNoise = false;
  float noiseRadius = 0;
  bool noiseX = false;
  bool noiseY = false;
  bool noiseZ = false;
};

// A designer's guide for laying out points. It is for editing tools, and does nothing in the game.
class PointCreator : public Component {
 public:
  MEMBER_ENUM(Shape, Square, Circle, Sphere, Box);

  FIELDS(amount, pointColor, shape, bound, radius, lockAxises, gizmosColor, gridSize, clockwise)

  int amount = 0;
  Color pointColor = kWhite;
  Shape shape = Shape::Square;
  Vec3 bound{};
  float radius = 2;
  std::array<bool, 3> lockAxises{};
  Color gizmosColor{0, 0, 1, 1};
  Vec3 gridSize{};
  bool clockwise = false;
};

}  // namespace game
