#pragma once

#include <deque>
#include <memory>

#include "engine/graphics/material.h"
#include "engine/graphics/mesh/mesh.h"
#include "game/prelude.h"

namespace engine {
class MeshRenderer;
}

namespace game {

// A lit ribbon behind a blade, for a weapon that ticks it once a frame. It draws through a node of its own.
class WeaponTrail {
 public:
  struct Data {
    Vec3 pointA{};
    Vec3 pointB{};
    bool visible = false;
    double time = Time::Now();
  };

  WeaponTrail() = default;
  WeaponTrail(const WeaponTrail&) = delete;
  WeaponTrail& operator=(const WeaponTrail&) = delete;
  ~WeaponTrail();

  // `newGranularity` sets how finely the ribbon is curved, and `newDuration` how long a point of it lives.
  void Initialize(const Material& newMaterial, int newGranularity, float newDuration);
  // Begins a new ribbon, not joined to the last.
  void Activate();
  void Deactivate(float fade = 0);
  // The blade's two ends, in the world.
  void Tick(Vec3 pointA, Vec3 pointB);
  // A debugging aid: shows the ribbon's triangles in blue for this frame.
  void DrawGizmos() const;

  [[nodiscard]] static Vec3 CatmullRomPosition(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);
  [[nodiscard]] MeshRenderer* Render() const { return render; }

 private:
  void GatherData(Vec3 pointA, Vec3 pointB);
  void TrimData();
  void UpdatePoints();
  void UpdateMesh();
  void GenerateSpline(std::size_t index, float length);
  void RegenerateMesh();
  [[nodiscard]] bool CheckLifetime() const;
  [[nodiscard]] bool CheckFading() const;
  [[nodiscard]] float Length() const;

  // Newest first. The first is a guess at the next tick's, which the spline needs to reach the blade.
  std::deque<Data> points;
  std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
  Ref<MeshRenderer> render;
  Material material;
  int granularity = 0;
  float duration = 0;
  bool isActive = false;
  double deactiveTime = 0;
  float fadeDuration = 0;
};

}  // namespace game
