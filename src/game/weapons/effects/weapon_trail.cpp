/*
 * Builds a ribbon from the path of a blade's two ends, anew at each Tick. New points enter at the
 * front of the deque and old ones leave at the back, then the fade is set and splines through the
 * remaining points become the mesh. Activate and Deactivate only change state that Tick reads, so
 * a fade moves on only while the ticks do. Initialize must come first, since granularity and
 * duration start at zero.
 */
#include "game/weapons/effects/weapon_trail.h"

#include "engine/core/spline.h"
#include "engine/graphics/renderers/draw_once.h"
#include "engine/graphics/renderers/mesh_renderer.h"

namespace game {
namespace {

constexpr Color kGizmoColor{0, 0, 1, 1};
constexpr float kGizmoSurfaceAlpha = 0.1f;
constexpr float kGizmoLineWidth = 0.005f;

// A sliver along each edge of each triangle.
Mesh WireFrameOf(const Mesh& surface) {
  Mesh wires;
  for (std::size_t i = 0; i < surface.indices.size(); ++i) {
    const MeshVertex& from = surface.vertices[surface.indices[i]];
    // The third corner joins back to the first: index 3 goes on to 4, but index 5 returns to 3.
    const Vec3 to = surface.vertices[surface.indices[i % 3 == 2 ? i - 2 : i + 1]].position;
    // Lies in the surface and square to the edge. Each sliver is 0.01 wide at its start and
    // narrows to a point.
    const Vec3 across = Normalized(glm::cross(from.normal, to - from.position)) * kGizmoLineWidth;
    for (const Vec3 corner : {from.position - across, from.position + across, to}) {
      wires.indices.push_back(static_cast<std::uint32_t>(wires.vertices.size()));
      wires.vertices.push_back({.position = corner});
    }
  }
  wires.Commit();
  return wires;
}

void RecalculateNormals(Mesh& mesh) {
  for (MeshVertex& vertex : mesh.vertices) vertex.normal = kZero;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const auto corner = [&](std::size_t n) -> MeshVertex& { return mesh.vertices[mesh.indices[i + n]]; };
    // Left at its full length, which is twice the triangle's area, so larger faces weigh more in a
    // shared corner's normal.
    const Vec3 face = glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
    for (std::size_t n = 0; n < 3; ++n) corner(n).normal += face;
  }
  for (MeshVertex& vertex : mesh.vertices) vertex.normal = Normalized(vertex.normal);
}

}  // namespace

WeaponTrail::~WeaponTrail() {
  if (render) render->GetNode().Destroy();
}

void WeaponTrail::Initialize(const Material& newMaterial, int newGranularity, float newDuration) {
  material = newMaterial;
  granularity = newGranularity;
  duration = newDuration;
  points.clear();
  // A second call keeps the node it has, so a trail never draws two ribbons.
  if (!render) render = &Node::Create("Trail").Add<MeshRenderer>();
  render->mesh = MeshHandle(mesh);
  render->material = material;
}

void WeaponTrail::Activate() {
  // Old points stay in the deque but turn invisible, which cuts the new ribbon from the last. A
  // call while already active returns before that and leaves the ribbon whole.
  if (std::exchange(isActive, true)) return;
  for (Data& point : points) point.visible = false;
}

void WeaponTrail::Deactivate(float fade) {
  if (!std::exchange(isActive, false)) return;
  fadeDuration = fade;
  deactiveTime = Time::Now();
}

void WeaponTrail::Tick(Vec3 pointA, Vec3 pointB) {
  GatherData(pointA, pointB);
  TrimData();
  UpdatePoints();
  UpdateMesh();
}

void WeaponTrail::DrawGizmos() const {
  if (mesh->vertices.empty()) return;
  Material blue{.shader = Shader::Unlit, .blend = Blend::Alpha, .color = kGizmoColor, .twoSided = true};
  DrawMeshOnce(MeshHandle(WireFrameOf(*mesh)), Mat4{1}, blue, 0);
  blue.color.a = kGizmoSurfaceAlpha;
  DrawMeshOnce(MeshHandle(mesh), Mat4{1}, blue, 0);
}

Vec3 WeaponTrail::CatmullRomPosition(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
  return CatmullRom(t, p0, p1, p2, p3);
}

void WeaponTrail::GatherData(Vec3 pointA, Vec3 pointB) {
  const Data now{pointA, pointB, isActive || Time::Now() <= deactiveTime + fadeDuration};
  // Two points are needed before a motion can be carried on. After that the front entry gives way
  // to the real position, and a new guess goes before it.
  if (points.size() < 2) return points.push_front(now);
  points[0] = now;
  // Repeats the last step: an end that went from 2 to 3 is expected at 4, which is 2 * 3 - 2.
  points.push_front({2.0f * pointA - points[1].pointA, 2.0f * pointB - points[1].pointB, now.visible});
}

// Points die of age only while the trail is active or once the fade is over; during a fade the
// ribbon keeps its tail and only grows fainter. The oldest is at the back, so the loop can stop at
// the first point that is young enough.
void WeaponTrail::TrimData() {
  while (CheckLifetime() && CheckFading()) points.pop_back();
}

void WeaponTrail::UpdatePoints() {
  float faded = 0;
  // Without a fade time the ribbon is gone at once, and nothing is divided by zero. With a fade of
  // 0.5 seconds, 0.2 seconds in, faded is 0.4 and the alpha passed on is 0.6.
  if (!isActive) faded = fadeDuration > 0 ? static_cast<float>(Time::Now() - deactiveTime) / fadeDuration : 1;
  if (render) render->material.color = material.color.WithAlpha(Clamp01(1 - faded));
}

void WeaponTrail::UpdateMesh() {
  mesh->Clear();
  // A length of zero would be a divisor in GenerateSpline.
  if (const float length = Length(); length > 0) {
    // A segment needs a neighbour on both sides, so five points give two segments, from 1 to 2 and
    // from 2 to 3. The guess in front and the oldest point only guide the curve.
    for (std::size_t i = 1; i + 2 < points.size(); ++i) {
      if (points[i].visible) GenerateSpline(i, length);
    }
  }
  RegenerateMesh();
}

void WeaponTrail::GenerateSpline(std::size_t index, float length) {
  const auto addPair = [&](float t) {
    for (const auto end : {&Data::pointA, &Data::pointB}) {
      mesh->vertices.push_back({.position = CatmullRomPosition(t, points[index - 1].*end, points[index].*end,
                                                               points[index + 1].*end, points[index + 2].*end)});
    }
  };
  float span = 0;
  for (std::size_t i = index - 1; i < index + 2; ++i) span += glm::distance(points[i].pointA, points[i + 1].pointA);
  // The granularity is shared out by length: a span of 3 on a ribbon of 10 with granularity 20
  // gets 6 steps.
  const float steps = span / length * static_cast<float>(granularity);

  addPair(0);
  // The steps need not be whole: 2.5 gives pairs at 0, 0.4 and 0.8. The pair at 0 of the next
  // visible segment then closes the gap.
  for (int step = 1; step <= static_cast<int>(steps); ++step) addPair(static_cast<float>(step) / steps);
}

void WeaponTrail::RegenerateMesh() {
  const auto count = static_cast<std::uint32_t>(mesh->vertices.size());
  // Vertices come in pairs, pointA's side even and pointB's odd. Each pair but the last makes two
  // triangles with the next, 0 1 3 and 0 3 2 for the first.
  for (std::uint32_t j = 0; j < count; j += 2) {
    const float along = static_cast<float>(j) / static_cast<float>(count);
    mesh->vertices[j].uv = {along, 1};
    mesh->vertices[j + 1].uv = {along, 0};
    if (j + 2 < count) mesh->indices.insert(mesh->indices.end(), {j, j + 1, j + 3, j, j + 3, j + 2});
  }
  RecalculateNormals(*mesh);
  mesh->Commit();
}

bool WeaponTrail::CheckLifetime() const { return !points.empty() && points.back().time + duration < Time::Now(); }

// True when no fade is running: while the trail is active, or once the fade time is over.
bool WeaponTrail::CheckFading() const { return isActive || Time::Now() >= deactiveTime + fadeDuration; }

float WeaponTrail::Length() const {
  if (points.empty()) return 0;
  float length = 0;
  Vec3 last = points.front().pointA;
  for (const Data& point : points) {
    const Vec3 middle = (point.pointA + point.pointB) * 0.5f;
    length += glm::distance(std::exchange(last, middle), middle);
  }
  return length;
}

}  // namespace game
