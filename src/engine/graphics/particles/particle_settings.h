/*
 * Holds the tunable values that ParticleSystem inherits, with `FIELDS` listing them in one place.
 * Ranges such as speed, size and lifetime are drawn once, at a particle's birth. Drag, gravity,
 * orbit and the over-life curves are applied whenever a particle is drawn, so changing them also
 * alters those already in the air.
 */
#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/material.h"
#include "engine/graphics/mesh/mesh_handle.h"
#include "engine/graphics/renderers/renderer.h"

namespace engine {

ENUM(Emitter, Sphere, Hemisphere, Cone, Circle, Box);

// What content says about a particle system; docs/graphics.md explains the fields. A `Vec2` is a range to draw from.
struct ParticleSettings {
  float duration = 1;
  bool loop = false;
  bool prewarm = false;
  float delay = 0;
  bool playOnEnable = true;

  int burst = 0;
  // Each is (moment, count): {0.5, 10} emits ten particles half a second into the cycle.
  std::vector<Vec2> bursts;
  float rate = 0;
  float rateOverDistance = 0;
  int maxParticles = 200;

  Emitter emitter = Emitter::Sphere;
  float radius = 0;
  // The cone's greatest tilt away from forward, so 25 opens it 50 degrees wide.
  float angle = 25;
  Vec3 box{1};

  Vec2 lifetime{0.5f};
  Vec2 speed{0};
  Vec2 size{0.3f};
  Vec2 rotation{0};
  Vec2 spin{0};
  Vec3 velocity{0};
  float gravity = 0;
  float drag = 0;
  float orbit = 0;
  bool worldSpace = false;

  Color startColor = kWhite;
  std::optional<Color> startColor2;
  std::vector<float> sizeOverLife;
  // Stops are evenly spread over the life: full until halfway, 0.5 at three quarters, gone at the
  // end.
  std::vector<float> alphaOverLife{1, 1, 0};
  std::vector<Color> colorOverLife;

  Sprite sprite;
  bool additive = true;
  float aspect = 1;
  Facing facing = Facing::Camera;
  float stretch = 0;
  bool onTop = false;
  MeshHandle mesh;
  Material material;

  FIELDS(duration, loop, prewarm, delay, playOnEnable, burst, bursts, rate, rateOverDistance, maxParticles, emitter,
         radius, angle, box, lifetime, speed, size, rotation, spin, velocity, gravity, drag, orbit, worldSpace,
         startColor, startColor2, sizeOverLife, alphaOverLife, colorOverLife, sprite, additive, aspect, facing, stretch,
         onTop, mesh, material)
};

}  // namespace engine
