#pragma once

#include <span>

#include "engine/graphics/mesh/mesh.h"

// White, uncommitted meshes of single shapes, centred on the origin. Angles are degrees.
namespace engine::primitives {

// How something is turned round the y axis: in `sides` steps for a whole turn, over an arc centred on +z.
struct Sweep {
  int sides = 16;
  float arc = 360;
};

// `points` run from the bottom up as (radius, y). Gentle corners are shaded smoothly, sharp ones stay sharp.
[[nodiscard]] Mesh Lathe(std::span<const Vec2> points, Sweep sweep);
[[nodiscard]] Mesh Capsule(float bottomRadius, float topRadius, float height, Sweep sweep);
[[nodiscard]] Mesh Dome(float radius, Sweep sweep);
[[nodiscard]] Mesh Cylinder(float bottomRadius, float topRadius, float height, Sweep sweep);
[[nodiscard]] Mesh Torus(float radius, float thickness, Sweep sweep);
[[nodiscard]] Mesh Disc(float radius, float holeRadius, Sweep sweep);
[[nodiscard]] Mesh Box(const Vec3& size, float round, float taper);
[[nodiscard]] Mesh Extrude(std::span<const Vec2> outline, float depth, float bevel);
[[nodiscard]] Mesh Tube(std::span<const Vec3> path, float startRadius, float endRadius, int sides);
[[nodiscard]] Mesh Quad(Vec2 size);
[[nodiscard]] Mesh Patch(float radius, Vec2 degrees);

// Gives every triangle its own corners, with its own normal.
void Facet(Mesh& mesh);

}  // namespace engine::primitives
