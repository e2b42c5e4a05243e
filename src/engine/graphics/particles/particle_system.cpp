/*
 * Keeps a particle system's clock and decides when particles are born and die. `Restart` resets
 * the state, then `LateUpdate` passes each frame's time to `Advance`, which ages and removes
 * particles before it lets the bursts and the steady rates call `Emit`. Particles are not moved
 * here: `Emit` fixes their starting values, and only their age changes afterwards. `time`, `owed`
 * and `lastPosition` carry the emission from one frame to the next.
 */
#include "engine/graphics/particles/particle_system.h"

#include "engine/core/time.h"
#include "engine/graphics/renderers/mesh_renderer.h"
#include "engine/scene/registry.h"

namespace engine {

REGISTER_COMPONENT(ParticleSystem, ACTION(Play), ACTION(Stop));

void ParticleSystem::Play() {
  for (ParticleSystem* system : GetNode().GetAllInChildren<ParticleSystem>()) system->Restart();
}

void ParticleSystem::Stop() {
  for (ParticleSystem* system : GetNode().GetAllInChildren<ParticleSystem>()) system->isEmitting = false;
}

void ParticleSystem::SetStartColor(Color color) {
  startColor = color;
  // Left in place, the second colour would still be blended in by `Emit`.
  startColor2.reset();
}

void ParticleSystem::EmitFrom(MeshRenderer* renderer) { surface = renderer; }

// Later steps rely on these limits: drawing divides by a particle's lifetime, and a looping clock
// wraps at `duration`.
void ParticleSystem::AfterRead(const Reader& in) {
  constexpr int kMostParticles = 2000;
  in.Require(duration >= 0.01f, "duration must be 0.01 or more");
  in.Require(lifetime.x > 0 && lifetime.y > 0, "lifetime must be above zero");
  in.Require(maxParticles > 0 && maxParticles <= kMostParticles, "maxParticles runs from 1 to 2000");
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  Clear();
  isEmitting = false;
  if (playOnEnable) Restart();
}

// Nothing is emitted before the frame's end, so whoever shows an effect may place and colour it afterwards.
void ParticleSystem::Restart() {
  Clear();
  // The node's id fills the upper half of the seed and the play count the lower, so each replay
  // gets another seed.
  random = RandomStream(static_cast<std::uint64_t>(GetNode().Id()) << 32 | ++plays);
  time = -delay;
  owed = 0;
  // Being empty marks the first update after a restart, which prewarming and the distance rate
  // both depend on.
  lastPosition.reset();
  isEmitting = true;
}

void ParticleSystem::LateUpdate() {
  if (!isEmitting && particles.empty()) return;
  if (prewarm && isEmitting && !lastPosition) {
    constexpr int kSteps = 30;
    // Covers the longest lifetime in 30 steps, 0.1 seconds each for 3 seconds, so that the air is
    // already filled. The first step sets `lastPosition`, which keeps this from running again
    // until the next restart.
    for (int step = 0; step < kSteps; ++step) Advance(std::max(lifetime.x, lifetime.y) / kSteps);
  }
  Advance(Time::Delta());
}

void ParticleSystem::Advance(float seconds) {
  // Ageing comes before the births because `Emit` already gives newcomers their age within this
  // frame. It also goes on after emission stops, so the remaining particles can die.
  for (Particle& particle : particles) particle.age += seconds;
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  if (!isEmitting) return;

  const float from = time;
  time += seconds;
  EmitBursts(from, std::min(time, duration));
  // Only time after the delay counts: a frame of 0.25 that starts at -0.1 emits for 0.15 seconds.
  EmitSteadily(std::clamp(time, 0.0f, seconds));
  if (time < duration) return;
  isEmitting = loop;
  time = loop ? Repeat(time, duration) : duration;
  // The part of the frame that falls in the new cycle has its own bursts. With a duration of 1, a
  // clock at 1.1 wraps to 0.1 and emits those from 0 up to 0.1.
  if (loop) EmitBursts(0, time);
}

void ParticleSystem::EmitBursts(float from, float until) {
  const auto emitAt = [&](float moment, float count) {
    // The start is included and the end is not, so a burst on the border of two frames goes off
    // once.
    if (moment < from || moment >= until) return;
    for (int i = 0; i < maxParticles && static_cast<float>(i) < count; ++i) Emit(0);
  };
  emitAt(0, static_cast<float>(burst));
  for (const Vec2 each : bursts) emitAt(each.x, each.y);
}

// Births are spread over the frame and along the way travelled, so that a fast emitter leaves an even streak.
void ParticleSystem::EmitSteadily(float seconds) {
  const Vec3 position = GetNode().Position();
  const Vec3 wayBack = lastPosition.value_or(position) - position;
  // Noted even during the delay, so that the way travelled before emission starts is not paid out
  // later.
  lastPosition = position;
  if (seconds <= 0) return;
  // The fraction is carried over: a rate of 50 over 0.03 seconds owes 1.5, which gives one birth
  // and leaves 0.5. The cap bounds the loop after a long frame or a big jump.
  owed = std::min(owed + rate * seconds + rateOverDistance * glm::length(wayBack), static_cast<float>(maxParticles));
  const float births = std::floor(owed);
  for (; owed >= 1; --owed) {
    // With 3.4 owed there are three births, at 2/3, 1/3 and 0 of the frame ago, the oldest first.
    const float earlier = (std::floor(owed) - 1) / births;
    Emit(seconds * earlier, wayBack * earlier);
  }
}

void ParticleSystem::Emit(float age, Vec3 worldShift) {
  if (ParticleCount() >= maxParticles) return;
  const Vec3 direction = LaunchDirection();
  // Braced initialisers run in written order, so reordering these fields changes which random
  // number each one gets.
  Particle particle{.origin = kZero,
                    .offset = StartOffset(direction),
                    .velocity = direction * Within(speed) + velocity,
                    .tumbleAxis = Normalized(random.InsideUnitSphere()),
                    .color = Lerp(startColor, startColor2.value_or(startColor), random.Value()),
                    .size = Within(size),
                    .rotation = Within(rotation),
                    .spin = Within(spin),
                    .lifetime = Within(lifetime),
                    .age = age};
  if (worldSpace) {
    // The 3x3 part turns and scales without moving; the place goes into `origin`. The particle
    // then stays behind when the node moves on.
    const glm::mat3 toWorld(GetNode().WorldMatrix());
    particle.origin = GetNode().Position() + worldShift;
    particle.offset = toWorld * particle.offset;
    particle.velocity = toWorld * particle.velocity;
  }
  particles.push_back(particle);
}

Vec3 ParticleSystem::LaunchDirection() {
  const Vec3 any = Normalized(random.InsideUnitSphere());
  switch (emitter) {
    case Emitter::Sphere:
      return any;
    case Emitter::Hemisphere:
      return {any.x, std::abs(any.y), any.z};
    case Emitter::Circle:
      return Normalized({any.x, 0, any.z});
    case Emitter::Box:
      return kUp;
    case Emitter::Cone:
      break;
  }
  // The square root keeps directions from crowding round the axis. A draw of 0.25 with an angle of
  // 25 tilts by 12.5 degrees.
  const float tilt = angle * kDegToRad * std::sqrt(random.Value());
  return Normalized({any.x, any.y, 0}) * std::sin(tilt) + kForward * std::cos(tilt);
}

Vec3 ParticleSystem::StartOffset(Vec3 direction) {
  if (surface && surface->mesh && !surface->mesh->vertices.empty()) {
    const int vertex = random.Range(0, static_cast<int>(surface->mesh->vertices.size()));
    // A given surface overrides the emitter's shape, though not the launch direction. The vertex
    // is brought into the node's space because `Emit` expects a local offset.
    return GetNode().InverseTransformPoint(surface->VertexPosition(vertex));
  }
  if (emitter == Emitter::Box) return Vec3{Within({-1, 1}), Within({-1, 1}), Within({-1, 1})} * box / 2.0f;
  // Starts on a disc, on the side towards which the particle leans, so paths spread outwards.
  if (emitter == Emitter::Cone) return Normalized({direction.x, direction.y, 0}) * radius * random.Value();
  return direction * radius;
}

}  // namespace engine
