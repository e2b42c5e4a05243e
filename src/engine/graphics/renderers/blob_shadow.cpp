/*
 * Draws a shadow as two flat rings in the view's effects: a solid middle and an edge that fades to
 * nothing. Height above `groundY` controls both size and opacity.
 */
#include "engine/graphics/renderers/blob_shadow.h"

#include "engine/graphics/view.h"
#include "engine/scene/registry.h"

namespace engine {
namespace {

constexpr std::size_t kSides = 16;
constexpr float kSolidShare = 0.7f;
constexpr float kLift = 0.025f;  // Clears what is painted on the floor.
constexpr float kFadedHeight = 6;
constexpr Color kShade{0.05f, 0.04f, 0.16f};

// A band between two circles, each given as its radius and its opacity.
void DrawBand(DrawList& list, Vec3 center, Vec2 inner, Vec2 outer) {
  // One pair more than there are sides, since the last pair repeats the first angle to close the
  // ring.
  std::array<DrawList::Vertex, 2 * (kSides + 1)> strip;
  for (std::size_t i = 0; i < strip.size(); ++i) {
    const std::size_t side = i / 2;
    const float angle = 2 * kPi * static_cast<float>(side) / kSides;
    const Vec2 circle = i % 2 == 0 ? inner : outer;
    const Vec3 position = center + Vec3(std::cos(angle), 0, std::sin(angle)) * circle.x;
    strip[i] = DrawList::MakeVertex(position, {}, {kShade.WithAlpha(circle.y)});
  }
  list.DrawStrip(nullptr, strip);
}

}  // namespace

REGISTER_COMPONENT(BlobShadow);

void BlobShadow::Draw(View& view) {
  const Vec3 position = GetNode().Position();
  // Three units above the ground this is 0.5, which gives 0.75 of the full radius and half the
  // opacity.
  const float nearness = 1 - InverseLerp(groundY, groundY + kFadedHeight, position.y);
  const float reach = radius * GetNode().WorldScale().x * Lerp(0.5f, 1.0f, nearness);
  const Vec3 center(position.x, groundY + kLift, position.z);
  const Vec2 solid(reach * kSolidShare, opacity * nearness);
  view.effects.SetOnTop(false);
  // An inner radius of zero makes this band a filled disc. The next one starts at the same radius
  // and opacity, so no seam shows.
  DrawBand(view.effects, center, {0, solid.y}, solid);
  DrawBand(view.effects, center, solid, {reach, 0});
}

}  // namespace engine
