#include "engine/graphics/environment.h"

#include "engine/graphics/mesh/primitives.h"
#include "engine/scene/registry.h"

namespace engine {

REGISTER_COMPONENT(Environment);

void Environment::Draw(View& view) {
  constexpr float kShareOfFarClip = 0.95f;
  constexpr int kAfterAllScenery = 1000;
  view.lighting = *this;
  view.background = fogColor;
  if (!sky || builtColors != Colors{fogColor, skyHorizon, skyTop}) BuildSky();
  const Material material{.shader = Shader::Unlit, .twoSided = true, .fog = false};
  view.AddMesh(sky, material, ComposeMatrix(view.eye, kNoRotation, Vec3(view.farClip * kShareOfFarClip)),
               kAfterAllScenery);
}

// A dome over the eye with a ring of vertices for each stop of the gradient, so that its pixels cost next to nothing.
// Below the horizon the background takes its place.
void Environment::BuildSky() {
  constexpr int kSides = 24;
  constexpr float kHazeShare = 0.12f;
  const float haze = skyHeight * kHazeShare;
  std::vector<Vec2> profile;
  for (const float degrees :
       {0.0f, haze, Lerp(haze, skyHeight, 0.33f), Lerp(haze, skyHeight, 0.66f), skyHeight, 90.0f}) {
    profile.emplace_back(std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad));
  }
  Mesh mesh = primitives::Lathe(profile, {kSides});
  for (MeshVertex& vertex : mesh.vertices) {
    const float degrees = std::asin(vertex.position.y) * kRadToDeg;
    const Color low = Lerp(fogColor, skyHorizon, InverseLerp(0, haze, degrees));
    const float belowTop = InverseLerp(skyHeight, haze, degrees);
    vertex.color = ToRgba(Lerp(skyTop, low, belowTop * belowTop));
  }
  mesh.Commit();
  sky = std::make_shared<const Mesh>(std::move(mesh));
  builtColors = {fogColor, skyHorizon, skyTop};
}

}  // namespace engine
