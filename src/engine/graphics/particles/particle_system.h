#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/graphics/particles/particle_settings.h"

namespace engine {

class MeshRenderer;

// Emits and draws particles. A particle's course follows from its birth and its age, so a frame that is not drawn
// only counts time.
class ParticleSystem : public Renderer, public ParticleSettings {
 public:
  // Starts afresh, and so do the systems below its node.
  void Play();
  // Stops emitting, here and below; what is in the air lives on.
  void Stop();
  void Clear() { particles.clear(); }

  [[nodiscard]] bool IsEmitting() const { return isEmitting; }
  // Seconds into the cycle. When a system that does not loop has played to its end, exactly `duration`.
  [[nodiscard]] float PlaybackTime() const { return std::max(time, 0.0f); }
  [[nodiscard]] int ParticleCount() const { return static_cast<int>(particles.size()); }

  // Gives the particles to come one plain colour.
  void SetStartColor(Color color);
  // Particles start on that renderer's mesh instead of in the emitter's shape.
  void EmitFrom(MeshRenderer* renderer);

  void Draw(View& view) override;
  void AfterRead(const Reader& in);

  template <class List>
  void ListFields(List& list) {
    Renderer::ListFields(list);
    ParticleSettings::ListFields(list);
  }

 private:
  // In the world or in the node's space, by `worldSpace`.
  struct Particle {
    Vec3 origin;  // What it orbits.
    Vec3 offset;
    Vec3 velocity;
    Vec3 tumbleAxis;
    Color color;
    float size;
    float rotation;
    float spin;
    float lifetime;
    float age;
  };

  // A particle as it is now, in the world.
  struct Moment {
    Vec3 position;
    Vec3 velocity;
    Color color;
    float size;
    float rotation;
  };

  void OnEnable() override;
  void LateUpdate() override;

  void Restart();
  void Advance(float seconds);
  void EmitBursts(float from, float until);
  void EmitSteadily(float seconds);
  void Emit(float age, Vec3 worldShift = kZero);
  [[nodiscard]] Vec3 LaunchDirection();
  [[nodiscard]] Vec3 StartOffset(Vec3 direction);
  [[nodiscard]] float Within(Vec2 range) { return random.Range(range.x, range.y); }

  [[nodiscard]] Moment MomentOf(const Particle& particle) const;
  void DrawSprites(View& view) const;
  void DrawMeshes(View& view) const;

  std::vector<Particle> particles;
  RandomStream random;
  Ref<MeshRenderer> surface;
  std::optional<Vec3> lastPosition;
  float time = 0;  // Below zero during the delay.
  float owed = 0;  // The share of a particle that the rates have built up.
  int plays = 0;
  bool isEmitting = false;
};

}  // namespace engine
