/*
 * Works out where each particle is from its birth values and age, and draws it as a sprite or a
 * mesh. `Draw` picks the path: a set `mesh` wins, otherwise sprites are used, with a usual picture
 * when none is given. Both paths ask `MomentOf` for the particle's present state in the world, and
 * no particle is changed by being drawn.
 */
#include "engine/graphics/particles/particle_system.h"
#include "engine/graphics/view.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr const char* kUsualSprite = "images/particles/glow.svg";

// The value `share` of the way along evenly spread stops.
template <class T>
T Sample(const std::vector<T>& curve, float share, T whenEmpty) {
  if (curve.empty()) return whenEmpty;
  // Three stops at a share of 0.75 give 1.5, halfway between the second and third. At a share of 1
  // the next index is held at the last stop.
  const float along = Clamp01(share) * static_cast<float>(curve.size() - 1);
  const auto stop = static_cast<std::size_t>(along);
  return Lerp(curve[stop], curve[std::min(stop + 1, curve.size() - 1)], along - static_cast<float>(stop));
}

}  // namespace

void ParticleSystem::Draw(View& view) {
  if (particles.empty() || view.isStill) return;
  if (mesh) return DrawMeshes(view);
  if (!sprite) sprite = Sprite::Load(kUsualSprite);
  DrawSprites(view);
}

ParticleSystem::Moment ParticleSystem::MomentOf(const Particle& particle) const {
  const float age = particle.age;
  const float kept = std::exp(-drag * age);
  // The distance covered while speed decays exponentially. With a drag of 1, after one second 0.37
  // of the speed is left and 0.63 of the velocity has been travelled. Zero drag needs the plain
  // product, as the formula would divide by zero.
  Vec3 offset = particle.offset + particle.velocity * (drag != 0 ? (1 - kept) / drag : age);
  Vec3 flight = particle.velocity * kept;
  if (orbit != 0) {
    const Quat turned = AngleAxis(orbit * age, kUp);
    offset = turned * offset;
    // Circling adds a sideways speed of its own, taken from the offset after its turn. Without it,
    // particles that face their flight would point off their path.
    flight = turned * flight + glm::cross(kUp * (orbit * kDegToRad), offset);
  }
  const Mat4 toWorld = worldSpace ? Mat4{1} : GetNode().WorldMatrix();
  const float scale = std::abs(GetNode().WorldScale().x);
  // Added after the change to world space, so particles fall straight down however the node is
  // tilted. Gravity 10 at scale 1 gives a speed of 10 and a drop of 5 after one second; drag does
  // not slow this part.
  const Vec3 fall = kUp * (-gravity * scale * age);

  const float life = age / particle.lifetime;
  Color color = particle.color * Sample(colorOverLife, life, kWhite);
  color.a *= Sample(alphaOverLife, life, 1.0f);
  return {.position = Vec3(toWorld * Vec4(particle.origin + offset, 1)) + fall * (age / 2),
          .velocity = glm::mat3(toWorld) * flight + fall,
          .color = color,
          .size = particle.size * scale * Sample(sizeOverLife, life, 1.0f),
          .rotation = particle.rotation + particle.spin * age};
}

void ParticleSystem::DrawSprites(View& view) const {
  // For `Facing::Velocity` this is the camera's plane, in which each sprite is then rolled.
  const Quat plane = FacingRotation(facing, view);
  const Vec3 planeRight = plane * kRight;
  const Vec3 planeUp = plane * kUp;
  view.effects.SetOnTop(onTop);
  for (const Particle& particle : particles) {
    const Moment now = MomentOf(particle);
    float roll = now.rotation * kDegToRad;
    float length = now.size * aspect;
    if (facing == Facing::Velocity) {
      // Only the motion seen in the plane counts, so a particle flying straight at the camera is
      // not stretched. A seen speed of 4 with a stretch of 0.1 adds 0.4 to the length.
      const Vec2 seen(glm::dot(now.velocity, planeRight), glm::dot(now.velocity, planeUp));
      roll = std::atan2(seen.y, seen.x);
      length += stretch * glm::length(seen);
    }
    const Vec3 right = (planeRight * std::cos(roll) + planeUp * std::sin(roll)) * length;
    const Vec3 up = (planeUp * std::cos(roll) - planeRight * std::sin(roll)) * now.size;
    const auto corner = [&](float u, float v) {
      const Vec3 position = now.position + right * (u - 0.5f) + up * (v - 0.5f);
      return DrawList::MakeVertex(position, {u, v}, {.color = now.color, .additive = additive});
    };
    view.effects.DrawStrip(sprite.texture.get(), std::array{corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)});
  }
}

void ParticleSystem::DrawMeshes(View& view) const {
  Material tinted = material;
  for (const Particle& particle : particles) {
    const Moment now = MomentOf(particle);
    // The tumble is the usual case; the facings below replace it, and `Facing::Velocity` ignores
    // the rotation altogether.
    Quat turned = AngleAxis(now.rotation, particle.tumbleAxis);
    if (facing == Facing::Ground) turned = AngleAxis(now.rotation, kUp);
    if (facing == Facing::Local) turned = GetNode().Rotation() * AngleAxis(now.rotation, kForward);
    if (facing == Facing::Velocity) turned = LookRotation(now.velocity);
    // Starts from the unchanged material each time, or the tints would multiply from particle to
    // particle.
    tinted.color = material.color * now.color;
    view.AddMesh(mesh.Get(), tinted, ComposeMatrix(now.position, turned, Vec3(now.size)), order);
  }
}

}  // namespace engine
