#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/core/enum.h"
#include "engine/graphics/mesh/mesh.h"

namespace engine {

// What a group hands down to the shapes that do not say otherwise.
struct ShapeStyle {
  std::optional<Color> color;
  std::optional<float> glow;
  std::optional<float> outline;
  std::optional<int> sides;
  std::optional<bool> flat;
  std::optional<std::string> bone;
  FIELDS(color, glow, outline, sides, flat, bone)
};

// One shape of a model, or a group of them, as content describes it; docs/graphics.md explains the fields.
struct MeshShape : ShapeStyle {
  MEMBER_ENUM(Kind, Group, Sphere, Dome, Box, Capsule, Cylinder, Cone, Torus, Lathe, Extrude, Tube, Quad, Disc, Patch);
  MEMBER_ENUM(Axis, X, Y, Z);

  struct Repetition {
    int count = 1;
    Vec3 move{0};
    Vec3 turn{0};
    Vec3 scale{1};
    FIELDS(count, move, turn, scale)
  };

  struct Scatter {
    int count = 1;
    Vec3 area{0};
    Vec2 scale{1};
    float yaw = 180;
    float shade = 0;
    int seed = 1;
    FIELDS(count, area, scale, yaw, shade, seed)
  };

  Kind shape = Kind::Group;
  float radius = 0.5f;
  std::optional<float> radius2;
  float height = 1;
  Vec3 size{1};
  float round = 0;
  float taper = 1;
  float thickness = 0.05f;
  float arc = 360;
  float depth = 0.1f;
  float bevel = 0;
  std::vector<Vec2> points;
  std::vector<Vec3> path;
  std::optional<Vec3> from;
  std::optional<Vec3> to;
  std::vector<MeshShape> shapes;
  Shared<MeshShape> use;

  std::optional<Color> topColor;
  std::optional<Color> innerColor;
  float rough = 0;

  Vec3 at{0};
  Vec3 turn{0};
  Vec3 scale{1};
  std::vector<std::vector<float>> copies;
  std::optional<Scatter> scatter;
  Repetition repeat;
  std::optional<Axis> mirror;
  FIELDS_EXTENDING(ShapeStyle, shape, radius, radius2, height, size, round, taper, thickness, arc, depth, bevel, points,
                   path, from, to, shapes, use, topColor, innerColor, rough, at, turn, scale, copies, scatter, repeat,
                   mirror)

  [[nodiscard]] Mesh Build() const;
  // The names of all bones that its mesh is bound to.
  [[nodiscard]] std::set<std::string> Bones() const;

  // A list is read as a group.
  void ReadFrom(const Reader& in);
};

}  // namespace engine
