/*
 * Generates the vertices and triangles of basic solids. Round ones mostly draw a profile of
 * positions and normals and hand it to Revolve, which spins it about the y axis; boxes, tubes,
 * walls and quads give AddGrid a function for their vertices. The triangles pass through
 * AddTriangle, which takes the winding from the normals, so a generator must get its normals
 * pointing outwards but may ignore corner order. Facet works on a finished mesh and trusts that
 * winding.
 */
#include "engine/graphics/mesh/primitives.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "engine/core/spline.h"

namespace engine::primitives {
namespace {

constexpr float kTinyArea = 1e-16f;    // Squared; the triangles that meet at a pole have none.
constexpr float kSmoothCorner = 0.7f;  // The cosine of the sharpest corner that a lathe shades smoothly.

struct ProfilePoint {
  Vec2 position;
  Vec2 normal;
};
using Profile = std::vector<ProfilePoint>;

float Fraction(int step, int steps) { return static_cast<float>(step) / static_cast<float>(steps); }
// Positive when `b` points counter-clockwise from `a`; the outline code below reads turns and
// sides from this sign.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
Vec2 OnCircle(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

template <class Vector>
Vector Unit(const Vector& vector) {
  // A zero vector comes back unchanged instead of as NaN.
  const float length = glm::length(vector);
  return length > 0 ? vector / length : vector;
}

// To the right of the way from `a` to `b`: outwards, for a counter-clockwise outline.
Vec2 EdgeNormal(Vec2 a, Vec2 b) { return Unit(Vec2(b.y - a.y, a.x - b.x)); }

// Winds the triangle to agree with its corners' normals, so that no generator has to mind the order.
void AddTriangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const auto& v = mesh.vertices;
  const Vec3 facing = glm::cross(v[b].position - v[a].position, v[c].position - v[a].position);
  // `facing` is twice the area long, so this drops slivers. Their vertices stay in the mesh,
  // unused by this triangle.
  if (glm::dot(facing, facing) < kTinyArea) return;
  if (glm::dot(facing, v[a].normal + v[b].normal + v[c].normal) < 0) std::swap(b, c);
  mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// Adds `columns` by `rows` quads whose corners are `vertexAt(column, row)`.
void AddGrid(Mesh& mesh, int columns, int rows, const auto& vertexAt) {
  // The grid holds one more vertex than quads each way. Tube depends on the order of the calls:
  // row by row, starting from column 0.
  const auto first = static_cast<int>(mesh.vertices.size());
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) mesh.vertices.push_back(vertexAt(column, row));
  }
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      // With 3 columns a row has 4 vertices, so the quad at column 2, row 1 starts at vertex 6 and
      // its upper neighbour is 10.
      const int low = first + row * (columns + 1) + column;
      const int high = low + columns + 1;
      AddTriangle(mesh, low, low + 1, high + 1);
      AddTriangle(mesh, low, high + 1, high);
    }
  }
}

void AddArc(Profile& profile, Vec2 center, float radius, float from, float to, int steps) {
  // Both ends are included, which makes `steps` + 1 points. Angles start at +x, so -90 is the
  // lowest point.
  for (int step = 0; step <= steps; ++step) {
    const Vec2 normal = OnCircle(std::lerp(from, to, Fraction(step, steps)));
    profile.push_back({center + normal * radius, normal});
  }
}

Mesh Revolve(const Profile& profile, Sweep sweep) {
  // The full circle's sides are shared out by arc, rounded up: 20 sides over 90 degrees make 5
  // columns.
  const int columns = std::max(1, static_cast<int>(std::ceil(static_cast<float>(sweep.sides) * sweep.arc / 360)));
  // An empty profile gives -1 rows, for which AddGrid adds nothing.
  const int rows = static_cast<int>(profile.size()) - 1;
  Mesh mesh;
  AddGrid(mesh, columns, rows, [&](int column, int row) {
    // The arc is centred on +z: 90 degrees run from -45 to 45. A full circle's first and last
    // columns share their places but not their u, which gives the texture a seam.
    const Vec2 heading = OnCircle((Fraction(column, columns) - 0.5f) * sweep.arc);
    const auto turned = [&](Vec2 point) { return Vec3(point.x * heading.y, point.y, point.x * heading.x); };
    return MeshVertex{turned(profile[row].position), turned(profile[row].normal),
                      Vec2(1 - Fraction(column, columns), Fraction(row, rows))};
  });
  return mesh;
}

// Rounds to the nearest quarter: 20 sides give 5 steps, 6 give 2.
int QuarterSteps(int sides) { return std::max(1, (sides + 2) / 4); }

// Where a box's faces are cut along one axis: densely inside the rounded edges, and nowhere else.
std::vector<float> BoxCuts(float half, float round) {
  constexpr float kFinelyRounded = 0.07f;
  if (round <= 0) return {-half, half};
  const float flat = half - round;
  if (round < kFinelyRounded) return {-half, -flat, flat, half};
  // Seen from the inner edge, this cut lies at 22.5 degrees, halfway to the 45 where two faces
  // meet. Half size 0.5 with rounding 0.1 puts it at 0.441.
  const float middle = flat + round * std::tan(glm::radians(22.5f));
  return {-half, -middle, -flat, flat, middle, half};
}

void AddBoxFace(Mesh& mesh, const Vec3& half, float round, int axis, float side) {
  const int across = (axis + 1) % 3;
  const int along = (axis + 2) % 3;
  const std::vector<float> columns = BoxCuts(half[across], round);
  const std::vector<float> rows = BoxCuts(half[along], round);
  // One count serves both directions, since the number of cuts depends on `round` alone.
  const int steps = static_cast<int>(columns.size()) - 1;
  AddGrid(mesh, steps, steps, [&](int column, int row) {
    Vec3 point{0};
    Vec3 normal{0};
    point[axis] = half[axis] * side;
    point[across] = columns[column];
    point[along] = rows[row];
    normal[axis] = side;
    // The point is pulled into a box smaller by `round`, then set back out by that radius. For
    // half sizes of 1 and rounding 0.2, (1, 1, 0) has its core at (0.8, 0.8, 0) and lands at
    // (0.941, 0.941, 0).
    const Vec3 core = glm::clamp(point, round - half, half - round);
    if (round > 0) normal = Unit(point - core);
    return MeshVertex{core + normal * round, normal, Vec2(Fraction(column, steps), Fraction(row, steps))};
  });
}

std::vector<Vec2> CounterClockwise(std::span<const Vec2> outline) {
  std::vector<Vec2> points(outline.begin(), outline.end());
  float area = 0;
  // This sums to twice the signed area; only the sign matters. EdgeNormal and IsEar both count on
  // counter-clockwise order.
  for (std::size_t i = 0; i < points.size(); ++i) area += Cross(points[i], points[(i + 1) % points.size()]);
  if (area < 0) std::ranges::reverse(points);
  return points;
}

std::vector<Vec2> Inset(const std::vector<Vec2>& points, float distance) {
  constexpr float kLongestMitre = 4;
  std::vector<Vec2> inset;
  for (std::size_t i = 0, count = points.size(); i < count; ++i) {
    const Vec2 before = EdgeNormal(points[(i + count - 1) % count], points[i]);
    const Vec2 mitre = Unit(before + EdgeNormal(points[i], points[(i + 1) % count]));
    // Dividing by the cosine moves both edges in by `distance`: a square corner inset by 0.1
    // shifts 0.141 along the diagonal. Sharp corners stop at four times the distance. Each point
    // yields exactly one, so indices stay valid for both outlines.
    inset.push_back(points[i] - mitre * distance / std::max(glm::dot(mitre, before), 1 / kLongestMitre));
  }
  return inset;
}

using Corners = std::array<std::uint32_t, 3>;

bool IsEar(const std::vector<Vec2>& points, const Corners& ear, const std::vector<std::uint32_t>& others) {
  const Vec2 a = points[ear[0]], b = points[ear[1]], c = points[ear[2]];
  // The corner must turn left and hold no other point, not even on its border. `others` includes
  // the ear itself, so points at its corners' places are passed over.
  return Cross(b - a, c - b) > 0 && std::ranges::none_of(others, [&](std::uint32_t index) {
           const Vec2 p = points[index];
           return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                  Cross(a - c, p - c) >= 0;
         });
}

// Clips ears off a counter-clockwise outline. One that crosses itself runs out of ears, and loses any corner.
std::vector<Corners> Triangulate(const std::vector<Vec2>& points) {
  std::vector<std::uint32_t> left(points.size());
  std::iota(left.begin(), left.end(), 0U);
  const auto cornersAt = [&](std::size_t i) {
    return Corners{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
  };
  std::vector<Corners> triangles;
  while (left.size() >= 3) {
    std::size_t i = 0;
    while (i + 1 < left.size() && !IsEar(points, cornersAt(i), left)) ++i;
    // Without an ear the search ends at the last corner and that one is clipped. One corner goes
    // each round, so the loop ends, with n - 2 triangles for n points.
    triangles.push_back(cornersAt(i));
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
  }
  return triangles;
}

// Joins two outlines with as many points, each at its own z, with flat quads.
void AddWall(Mesh& mesh, const std::vector<Vec2>& back, float backZ, const std::vector<Vec2>& front, float frontZ) {
  for (std::size_t i = 0; i < back.size(); ++i) {
    const std::array ends{i, (i + 1) % back.size()};
    // Adding both edges keeps the direction usable if one of them has shrunk to nothing.
    const Vec2 edge = back[ends[1]] - back[i] + front[ends[1]] - front[i];
    // This points outwards for counter-clockwise outlines as long as `frontZ` is above `backZ`.
    // Each quad has its own vertices, so the wall's edges stay sharp.
    const Vec3 normal = Unit(glm::cross(Vec3(edge, 0), Vec3(front[i] - back[i], frontZ - backZ)));
    AddGrid(mesh, 1, 1, [&](int column, int row) {
      return MeshVertex{row == 0 ? Vec3(back[ends[column]], backZ) : Vec3(front[ends[column]], frontZ), normal};
    });
  }
}

struct TubeRing {
  Vec3 center;
  Vec3 forward;
  float radius;
  float lean = 0;  // Degrees by which its normals tip forwards, on the round ends.
};

std::vector<TubeRing> TubeRings(std::span<const Vec3> path, float startRadius, float endRadius) {
  constexpr int kStepsPerSpan = 3;
  constexpr float kNudge = 0.01f;
  // Two points make a straight tube that needs no rings between; four points give 9 steps, so 10
  // rings before the caps.
  const int steps = path.size() == 2 ? 1 : static_cast<int>(path.size() - 1) * kStepsPerSpan;
  const Spline spline({path.begin(), path.end()});
  const auto pointAt = [&](float t) { return spline.AtUnits(Clamp01(t) * static_cast<float>(path.size() - 1)); };
  std::vector<TubeRing> rings;
  for (int step = 0; step <= steps; ++step) {
    const float t = Fraction(step, steps);
    // The direction comes from points just before and after. At the ends pointAt clamps one of
    // them to the end itself.
    const Vec3 forward = Unit(pointAt(t + kNudge) - pointAt(t - kNudge));
    rings.push_back({pointAt(t), forward, std::lerp(startRadius, endRadius, t)});
  }
  const auto cap = [](const TubeRing& end, float lean) {
    // At 90 degrees the ring shrinks to a point one radius beyond the end, at 45 it keeps 0.707 of
    // the radius. The tube is thus longer than its path by both radii.
    const Vec2 offset = OnCircle(lean) * end.radius;
    return TubeRing{end.center + end.forward * offset.y, end.forward, offset.x, lean};
  };
  rings.insert(rings.begin(), {cap(rings.front(), -90), cap(rings.front(), -45)});
  rings.insert(rings.end(), {cap(rings.back(), 45), cap(rings.back(), 90)});
  return rings;
}

}  // namespace

Mesh Lathe(std::span<const Vec2> points, Sweep sweep) {
  Profile profile;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    // Repeated points have no direction to take a normal from.
    if (points[i] == points[i + 1]) continue;
    const Vec2 normal = EdgeNormal(points[i], points[i + 1]);
    // Bends up to about 45 degrees share one point with a mean normal. At sharper ones the place
    // enters the profile twice, once per normal, which shows as a hard edge. Points have to run
    // upwards for the normals to face away from the axis.
    if (!profile.empty() && glm::dot(profile.back().normal, normal) > kSmoothCorner) {
      profile.back().normal = Unit(profile.back().normal + normal);
    } else {
      profile.push_back({points[i], normal});
    }
    profile.push_back({points[i + 1], normal});
  }
  return Revolve(profile, sweep);
}

Mesh Capsule(float bottomRadius, float topRadius, float height, Sweep sweep) {
  // The side's normal tilts by this angle, so both arcs end where the side touches them and no
  // crease shows. Radii 1 and 0.5 at height 1 give slope 0.5, or 30 degrees. Clamping keeps asin
  // in range when one ball contains the other.
  const float slope = height > 0 ? std::clamp((bottomRadius - topRadius) / height, -1.0f, 1.0f) : 0;
  const float tangent = glm::degrees(std::asin(slope));
  Profile profile;
  AddArc(profile, {0, -height / 2}, bottomRadius, -90, tangent, QuarterSteps(sweep.sides));
  // On a sphere the arcs meet in one place, which would otherwise be in the profile twice.
  if (height <= 0) profile.pop_back();
  AddArc(profile, {0, height / 2}, topRadius, tangent, 90, QuarterSteps(sweep.sides));
  return Revolve(profile, sweep);
}

Mesh Dome(float radius, Sweep sweep) {
  // The rim occurs here facing down and again in the arc facing outwards, which keeps its edge
  // hard.
  Profile profile{{{0, 0}, {0, -1}}, {{radius, 0}, {0, -1}}};
  AddArc(profile, {0, 0}, radius, 0, 90, QuarterSteps(sweep.sides));
  return Revolve(profile, sweep);
}

Mesh Cylinder(float bottomRadius, float topRadius, float height, Sweep sweep) {
  const Vec2 bottom(bottomRadius, -height / 2);
  const Vec2 top(topRadius, height / 2);
  // Each rim is listed with a lid normal and with this one. For a cone the top lid has no area,
  // and AddTriangle drops it.
  const Vec2 side = EdgeNormal(bottom, top);
  return Revolve(
      {{{0, bottom.y}, {0, -1}}, {bottom, {0, -1}}, {bottom, side}, {top, side}, {top, {0, 1}}, {{0, top.y}, {0, 1}}},
      sweep);
}

Mesh Torus(float radius, float thickness, Sweep sweep) {
  const int tubeSides = std::clamp(sweep.sides / 2, 4, 8);
  Profile profile;
  AddArc(profile, {radius, 0}, thickness, -180, 180, tubeSides);
  Mesh mesh = Revolve(profile, sweep);
  if (sweep.arc >= 360) return mesh;
  // An open ring gets a ball at each end, half sunk into the tube. Its place follows Revolve's
  // mapping: an arc of 180 puts them at x = -radius and x = radius.
  for (const float end : {-sweep.arc / 2, sweep.arc / 2}) {
    Mat4 toEnd{1};
    toEnd[3] = Vec4(OnCircle(end).y * radius, 0, OnCircle(end).x * radius, 1);
    mesh.Append(Capsule(thickness, thickness, 0, {tubeSides}), toEnd);
  }
  return mesh;
}

Mesh Disc(float radius, float holeRadius, Sweep sweep) {
  Mesh mesh = Revolve({{{radius, 0}, {0, 1}}, {{holeRadius, 0}, {0, 1}}}, sweep);
  // Replaces Revolve's wrapped coordinates with a flat picture: x from -radius to radius becomes u
  // from 0 to 1.
  for (MeshVertex& vertex : mesh.vertices) vertex.uv = Vec2(vertex.position.x, vertex.position.z) / (2 * radius) + 0.5f;
  return mesh;
}

Mesh Box(const Vec3& size, float round, float taper) {
  const Vec3 half = size * 0.5f;
  // More rounding than the smallest half size would turn the inner box inside out.
  round = std::min({round, half.x, half.y, half.z});
  Mesh mesh;
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : {-1.0f, 1.0f}) AddBoxFace(mesh, half, round, axis, side);
  }
  if (taper == 1 || size.y <= 0) return mesh;
  for (MeshVertex& vertex : mesh.vertices) {
    // The width goes from 1 at the bottom to `taper` at the top, so a taper of 0.5 leaves 0.75 at
    // mid height.
    const float width = std::lerp(1.0f, taper, vertex.position.y / size.y + 0.5f);
    vertex.position *= Vec3(width, 1, width);
  }
  // Tapering moved the positions only. Sharp boxes get normals that match the slanted sides;
  // rounded ones keep theirs, as facets would undo the smooth edges.
  if (round <= 0) Facet(mesh);
  return mesh;
}

Mesh Extrude(std::span<const Vec2> outline, float depth, float bevel) {
  const std::vector<Vec2> rim = CounterClockwise(outline);
  const std::vector<Vec2> face = Inset(rim, bevel);
  // The rim's triangles also serve the inset faces, whose points have the same order.
  const std::vector<Corners> triangles = Triangulate(rim);
  Mesh mesh;
  for (const float side : {-1.0f, 1.0f}) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const Vec2 point : face) mesh.vertices.push_back({Vec3(point, side * depth / 2), Vec3(0, 0, side)});
    for (const auto& [a, b, c] : triangles) AddTriangle(mesh, first + a, first + b, first + c);
  }
  if (bevel > 0) {
    // A bevelled solid is widest at z = 0 and slopes from there to both faces.
    AddWall(mesh, face, -depth / 2, rim, 0);
    AddWall(mesh, rim, 0, face, depth / 2);
  } else {
    AddWall(mesh, rim, -depth / 2, rim, depth / 2);
  }
  return mesh;
}

Mesh Tube(std::span<const Vec3> path, float startRadius, float endRadius, int sides) {
  const std::vector<TubeRing> rings = TubeRings(path, startRadius, endRadius);
  const int rows = static_cast<int>(rings.size()) - 1;
  // The first `up` must not run along the tube, or nothing would be left after its forward part is
  // removed.
  Vec3 up = std::abs(rings.front().forward.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
  Mesh mesh;
  AddGrid(mesh, sides, rows, [&](int column, int row) {
    const TubeRing& ring = rings[row];
    // Carrying `up` from ring to ring keeps the tube from twisting.
    if (column == 0) up = Unit(up - ring.forward * glm::dot(up, ring.forward));
    const Vec2 round = OnCircle(360 * Fraction(column, sides));
    const Vec3 outwards = up * round.x + glm::cross(ring.forward, up) * round.y;
    const Vec2 lean = OnCircle(ring.lean);
    // A ring along the path has lean 0 and normals straight outwards; at the tips they point along
    // the tube.
    return MeshVertex{ring.center + outwards * ring.radius, outwards * lean.x + ring.forward * lean.y,
                      Vec2(Fraction(row, rows), Fraction(column, sides))};
  });
  return mesh;
}

// Seen from +z, the right-hand side is -x: that is where a picture's u has to grow.
Mesh Quad(Vec2 size) {
  Mesh mesh;
  AddGrid(mesh, 1, 1, [&](int column, int row) {
    const Vec2 uv(column, row);
    return MeshVertex{Vec3((0.5f - uv.x) * size.x, (uv.y - 0.5f) * size.y, 0), Vec3(0, 0, 1), uv};
  });
  return mesh;
}

Mesh Patch(float radius, Vec2 degrees) {
  constexpr int kRows = 6;
  constexpr int kSides = 28;
  Profile profile;
  AddArc(profile, {0, 0}, radius, -degrees.y / 2, degrees.y / 2, kRows);
  // Revolve centres the patch on +z. A width of 90 degrees takes 7 of the 28 sides.
  return Revolve(profile, {kSides, degrees.x});
}

void Facet(Mesh& mesh) {
  std::vector<MeshVertex> corners;
  // Every triangle gets three vertices of its own, so a quad's 4 become 6. Bone runs are not
  // adjusted, so they have to be set afterwards.
  for (const std::uint32_t index : mesh.indices) corners.push_back(mesh.vertices[index]);
  for (std::size_t i = 0; i < corners.size(); i += 3) {
    const Vec3 origin = corners[i].position;
    const Vec3 normal = Unit(glm::cross(corners[i + 1].position - origin, corners[i + 2].position - origin));
    corners[i].normal = corners[i + 1].normal = corners[i + 2].normal = normal;
  }
  mesh.vertices = std::move(corners);
  std::iota(mesh.indices.begin(), mesh.indices.end(), 0U);
}

}  // namespace engine::primitives
