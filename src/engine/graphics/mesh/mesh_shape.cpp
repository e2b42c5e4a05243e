/*
 * Turns a tree of shape descriptions into one mesh by recursion. BuildShape settles the style,
 * makes the shape's own primitive and joins the used shape and the members to it; then it turns,
 * tints, scatters, places, repeats and mirrors the whole, each step working on the result of the
 * one before. ReadFrom checks limits that the build relies on, such as the three coordinates of a
 * copy. Bones walks the same tree without building anything.
 */
#include "engine/graphics/mesh/mesh_shape.h"

#include <numeric>

#include "engine/animation/twin_bone.h"
#include "engine/content/codec.h"
#include "engine/core/random.h"
#include "engine/graphics/mesh/primitives.h"

namespace engine {
namespace {

using Kind = MeshShape::Kind;

// The messages in `Check` spell out both limits, so they have to change together with these.
constexpr int kMostSides = 96;
constexpr int kMostCopies = 1000;

ShapeStyle Inherit(ShapeStyle own, const ShapeStyle& group) {
  const auto fill = [&](auto field) {
    // This asks whether a value is present, not what it is: an explicit `false` or 0 still
    // overrides the group.
    if (!(own.*field)) own.*field = group.*field;
  };
  fill(&ShapeStyle::color);
  fill(&ShapeStyle::glow);
  fill(&ShapeStyle::outline);
  fill(&ShapeStyle::sides);
  fill(&ShapeStyle::flat);
  fill(&ShapeStyle::bone);
  return own;
}

int UsualSides(const MeshShape& shape) {
  float radius = std::max(shape.radius, shape.radius2.value_or(0));
  // `points` must not be empty here; for shapes read from content, `Check` sees to that.
  if (shape.shape == Kind::Lathe) radius = std::ranges::max(shape.points, {}, [](Vec2 point) { return point.x; }).x;
  const float scale = std::max({shape.scale.x, shape.scale.y, shape.scale.z});
  // Half the sides are clamped and cut to a whole number before doubling, so the result is even
  // and runs from 6 to 20. Radius 0.1 gives 19 * 0.316 = 6.008, hence 12 sides; radius 0.5 gives
  // 13.4, hence 20. Scales of enclosing groups do not count.
  return 2 * static_cast<int>(std::clamp(19 * std::sqrt(std::abs(radius * scale)), 3.0f, 10.0f));
}

Mesh Generate(const MeshShape& shape, int sides) {
  const primitives::Sweep sweep{sides, shape.arc};
  const float endRadius = shape.radius2.value_or(shape.radius);
  // With both ends given, their distance replaces `height`, so that BuildSingle can fit the
  // upright shape between them.
  const float height = shape.from ? glm::distance(*shape.from, *shape.to) : shape.height;
  switch (shape.shape) {
    case Kind::Sphere:
      return primitives::Capsule(shape.radius, shape.radius, 0, sweep);
    case Kind::Dome:
      return primitives::Dome(shape.radius, sweep);
    case Kind::Box:
      return primitives::Box(shape.size, shape.round, shape.taper);
    case Kind::Capsule:
      return primitives::Capsule(shape.radius, endRadius, height, sweep);
    case Kind::Cylinder:
      return primitives::Cylinder(shape.radius, endRadius, height, sweep);
    case Kind::Cone:
      return primitives::Cylinder(shape.radius, 0, height, sweep);
    case Kind::Torus:
      return primitives::Torus(shape.radius, shape.thickness, sweep);
    case Kind::Lathe:
      return primitives::Lathe(shape.points, sweep);
    case Kind::Extrude:
      return primitives::Extrude(shape.points, shape.depth, shape.bevel);
    case Kind::Tube:
      return primitives::Tube(shape.path, shape.radius, endRadius, sides);
    case Kind::Quad:
      return primitives::Quad(Vec2(shape.size));
    case Kind::Disc:
      return primitives::Disc(shape.radius, shape.radius2.value_or(0), sweep);
    case Kind::Patch:
      return primitives::Patch(shape.radius, Vec2(shape.size));
    case Kind::Group:
      break;
  }
  return {};
}

// The same for all vertices that stand in one place, as they do along seams and sharp edges.
std::uint64_t PlaceKey(Vec3 position) {
  constexpr float kStepsPerUnit = 2039;  // Prime, so that round lengths do not fall between two steps.
  std::uint64_t key = 0;
  // Half a unit is 1019.5 steps, right on the border between two. The added 0.13 makes it 1019.63,
  // which rounds to 1020 in spite of small errors. Negative steps wrap around in the unsigned key,
  // which is well defined.
  for (int axis = 0; axis < 3; ++axis) key = key * 2654435761u + std::llround(position[axis] * kStepsPerUnit + 0.13f);
  return key;
}

void Roughen(Mesh& mesh, float amount) {
  for (MeshVertex& vertex : mesh.vertices) {
    // The old position seeds the stream, so vertices that share a place get the same push and no
    // gap opens along seams.
    vertex.position += RandomStream(PlaceKey(vertex.position)).InsideUnitSphere() * amount;
  }
}

// Vertices that share a place must move as one, or the outline would tear at every sharp edge.
void AddHull(Mesh& mesh, float width) {
  constexpr float kSameNormal = 0.99f;
  constexpr float kLongestMitre = 1.5f;
  std::unordered_map<std::uint64_t, std::vector<Vec3>> normalsByPlace;
  for (const MeshVertex& vertex : mesh.vertices) {
    std::vector<Vec3>& normals = normalsByPlace[PlaceKey(vertex.position)];
    const auto isSame = [&](Vec3 normal) { return glm::dot(normal, vertex.normal) > kSameNormal; };
    // Normals within about 8 degrees count once. Otherwise a face with several vertices at a
    // corner would pull the mean its way.
    if (std::ranges::none_of(normals, isSame)) normals.push_back(vertex.normal);
  }
  for (MeshVertex& vertex : mesh.vertices) {
    const std::vector<Vec3>& normals = normalsByPlace[PlaceKey(vertex.position)];
    const Vec3 outwards = Normalized(std::accumulate(normals.begin(), normals.end(), kZero));
    // Dividing by the cosine moves each adjoining face out by the full width. At a box's edge the
    // cosine is 0.707 and the push 1.41 widths; at its corner 0.577 would ask for 1.73, and the
    // limit holds it to 1.5.
    vertex.hull = outwards * width / std::max(glm::dot(outwards, normals.front()), 1 / kLongestMitre);
  }
}

// Blends each vertex towards `color` by `shareOf(vertex)`.
void Tint(Mesh& mesh, Color color, const auto& shareOf) {
  for (MeshVertex& vertex : mesh.vertices) vertex.color = ToRgba(Lerp(ToColor(vertex.color), color, shareOf(vertex)));
}

Mesh Moved(const Mesh& mesh, const Mat4& transform) {
  Mesh moved;
  // The generators fill the vertex list without measuring it. Appending to an empty mesh also
  // measures the result, and the top colour in BuildShape depends on those bounds.
  moved.Append(mesh, transform);
  return moved;
}

Mesh BuildSingle(const MeshShape& shape, const ShapeStyle& style) {
  Mesh mesh = Generate(shape, style.sides.value_or(UsualSides(shape)));
  // The order matters: facets take their normals from the roughened surface, and the hull is
  // derived from the final normals and places.
  if (shape.rough > 0) Roughen(mesh, shape.rough);
  if (style.flat.value_or(false)) primitives::Facet(mesh);
  AddHull(mesh, style.outline.value_or(1));
  for (MeshVertex& vertex : mesh.vertices) {
    vertex.color = ToRgba(style.color.value_or(kWhite));
    vertex.glow = style.glow.value_or(0);
  }
  if (shape.innerColor) {
    Tint(mesh, *shape.innerColor, [&](const MeshVertex& vertex) {
      // The share grows from the rim at `radius` to the hole at `radius2`, or to the centre if
      // there is no hole.
      return InverseLerp(shape.radius, shape.radius2.value_or(0), glm::length(vertex.position));
    });
  }
  // Counted only now, because Facet changes the number of vertices.
  mesh.boneRuns = {{style.bone.value_or(""), 0, mesh.vertices.size()}};
  if (!shape.from) return mesh;
  // The primitive stands upright around the origin. Ends at (0, 0, 0) and (0, 0, 2) give it height
  // 2, lay it along z and move its middle to (0, 0, 1).
  const Quat along = FromToRotation(kUp, *shape.to - *shape.from);
  return Moved(mesh, ComposeMatrix((*shape.from + *shape.to) / 2.0f, along, kOne));
}

Mat4 Placement(Vec3 position, float yaw, float scale) {
  return ComposeMatrix(position, AngleAxis(yaw, kUp), Vec3(scale));
}

Mesh Scattered(const Mesh& mesh, const MeshShape::Scatter& scatter) {
  RandomStream random(scatter.seed);
  Mesh all;
  for (int i = 0; i < scatter.count; ++i) {
    Vec3 place{0};
    // The area is centred on the origin. The order of the draws is part of the result: adding or
    // moving one changes the copies that an existing seed gives.
    for (int axis = 0; axis < 3; ++axis) place[axis] = random.Range(-0.5f, 0.5f) * scatter.area[axis];
    const float yaw = random.Range(-scatter.yaw, scatter.yaw);
    const float scale = random.Range(scatter.scale.x, scatter.scale.y);
    // A shade of 0.2 yields factors from 0.8 to 1.2, one for the whole copy.
    const float brightness = 1 + random.Range(-scatter.shade, scatter.shade);
    Mesh copy = mesh;
    for (MeshVertex& vertex : copy.vertices) {
      vertex.color = ToRgba(ToColor(vertex.color) * Color{brightness, brightness, brightness});
    }
    all.Append(copy, Placement(place, yaw, scale));
  }
  return all;
}

Mesh Placed(const Mesh& mesh, const MeshShape& shape) {
  if (shape.copies.empty()) return Moved(mesh, Placement(shape.at, 0, 1));
  Mesh all;
  for (const std::vector<float>& copy : shape.copies) {
    // Copies are offsets from `at`. With `at` (0, 1, 0), the copy [1, 0, 2, 90, 0.5] stands at (1,
    // 1, 2), turned by 90 degrees at half size. The first three numbers are read unchecked.
    const Vec3 place = shape.at + Vec3(copy[0], copy[1], copy[2]);
    all.Append(mesh, Placement(place, copy.size() > 3 ? copy[3] : 0, copy.size() > 4 ? copy[4] : 1));
  }
  return all;
}

Mesh Repeated(const Mesh& mesh, const MeshShape::Repetition& repeat) {
  const Mat4 step = ComposeMatrix(repeat.move, FromEuler(repeat.turn), repeat.scale);
  Mat4 transform{1};
  Mesh all;
  // The first copy stays where it is, and the steps compound: a move of 1 along x with scale 0.5
  // puts the origins at 0, 1 and 1.5.
  for (int i = 0; i < repeat.count; ++i, transform = step * transform) all.Append(mesh, transform);
  return all;
}

void AddMirrorImage(Mesh& mesh, MeshShape::Axis axis) {
  // Append must not read from the list it is growing, and the image needs bone names of its own.
  Mesh image = mesh;
  for (Mesh::BoneRun& run : image.boneRuns) run.bone = TwinBone(run.bone);
  Mat4 flip{1};
  // The mirror plane runs through the origin, so a shape placed at x = 1 gets its twin at x = -1.
  // Append sets the winding right.
  flip[ToInt(axis)][ToInt(axis)] = -1;
  mesh.Append(image, flip);
}

Mesh BuildShape(const MeshShape& shape, const ShapeStyle& groupStyle) {
  const ShapeStyle style = Inherit(shape, groupStyle);
  Mesh mesh = shape.shape == Kind::Group ? Mesh{} : BuildSingle(shape, style);
  // The settled style goes down to the used shape too, so one shared shape can take on the colour
  // of each user.
  if (shape.use) mesh.Append(BuildShape(*shape.use, style));
  for (const MeshShape& member : shape.shapes) mesh.Append(BuildShape(member, style));

  // Turning and scaling happen about the shape's own origin, before `at` moves it away.
  mesh = Moved(mesh, ComposeMatrix(kZero, FromEuler(shape.turn), shape.scale));
  // Tinted after the turn, so the top is what ends up highest, and before any copying, so that
  // each copy has the full blend.
  if (shape.topColor) {
    const MeshBounds& bounds = mesh.Bounds();
    Tint(mesh, *shape.topColor,
         [&](const MeshVertex& vertex) { return InverseLerp(bounds.min.y, bounds.max.y, vertex.position.y); });
  }
  if (shape.scatter) mesh = Scattered(mesh, *shape.scatter);
  mesh = Placed(mesh, shape);
  if (shape.repeat.count > 1) mesh = Repeated(mesh, shape.repeat);
  if (shape.mirror) AddMirrorImage(mesh, *shape.mirror);
  return mesh;
}

void Check(const MeshShape& shape, const Reader& in) {
  const bool hasMembers = shape.use || !shape.shapes.empty();
  // An empty `shapes` list passes if content wrote it out.
  in.Require(shape.shape != Kind::Group || hasMembers || in.Has("shapes"), "needs a shape, shapes or use");
  in.Require(shape.shape != Kind::Lathe || shape.points.size() >= 2, "a lathe needs two points or more");
  in.Require(shape.shape != Kind::Extrude || shape.points.size() >= 3, "an outline needs three points or more");
  in.Require(shape.shape != Kind::Tube || shape.path.size() >= 2, "a tube needs a path of two points or more");
  in.Require(shape.from.has_value() == shape.to.has_value(), "from and to go together");
  in.Require(shape.arc > 0 && shape.arc <= 360, "an arc is above 0 and at most 360");
  in.Require(shape.sides.value_or(3) >= 3 && shape.sides.value_or(3) <= kMostSides, "sides run from 3 to 96");
  in.Require(shape.repeat.count <= kMostCopies && (!shape.scatter || shape.scatter->count <= kMostCopies),
             "a count is at most 1000");
  for (const std::vector<float>& copy : shape.copies) {
    in.Require(copy.size() >= 3 && copy.size() <= 5, "a copy is [x, y, z], then a yaw and a scale if wanted");
  }
}

}  // namespace

Mesh MeshShape::Build() const { return BuildShape(*this, {}); }

std::set<std::string> MeshShape::Bones() const {
  std::set<std::string> bones;
  if (bone) bones.insert(*bone);
  if (use) bones.merge(use->Bones());
  for (const MeshShape& member : shapes) bones.merge(member.Bones());
  if (!mirror) return bones;
  // Looping over a copy keeps the twins being added from being visited in turn.
  for (const std::string& name : std::set(bones)) bones.insert(TwinBone(name));
  return bones;
}

void MeshShape::ReadFrom(const Reader& in) {
  // A list fills only `shapes` and leaves the kind at Group. It returns before `Check`, whose
  // rules concern the other fields.
  if (in.IsList()) return ReadValue(shapes, in);
  ReadFields(*this, in);
  Check(*this, in);
}

}  // namespace engine
