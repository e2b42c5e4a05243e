/*
 * Carries baked ambient settings over to the scene's `Environment` and stores light probes.
 * `SetAmbient` keeps the settings even when no environment is found; otherwise it sets the sky,
 * shade, sun and fog from them at once.
 */
#include "game/framework/lighting/baked_lighting.h"

#include "engine/graphics/environment.h"
#include "engine/scene/registry.h"

namespace game {
namespace {

// The renderer's fog is linear. An exponential one hides 95% at this many times the reciprocal of its density, which
// is where the linear one standing in for it ends.
constexpr float kExponentialFogReach = 3;

void ShowFog(const AmbientData& ambient, Lighting& lighting) {
  // Default limits are written first, so fog from earlier settings does not linger when fog is off
  // or its density is 0.
  const Lighting clearAir;
  lighting.fogColor = ambient.fogColor;
  lighting.fogStart = clearAir.fogStart;
  lighting.fogEnd = clearAir.fogEnd;
  if (!ambient.fog) return;
  if (ambient.fogMode == FogMode::Linear) {
    lighting.fogStart = ambient.fogStartDistance;
    lighting.fogEnd = ambient.fogEndDistance;
  } else if (ambient.fogDensity > 0) {
    const bool isSquared = ambient.fogMode == FogMode::ExponentialSquared;
    lighting.fogStart = 0;
    // The squared form reaches the same exponent at the square root of the distance factor: a
    // density of 0.01 ends at about 173 instead of 300.
    lighting.fogEnd = (isSquared ? std::sqrt(kExponentialFogReach) : kExponentialFogReach) / ambient.fogDensity;
  }
}

void Show(const AmbientData& ambient, Environment& environment) {
  // Without a skybox or a sun, the environment keeps the values it had.
  if (ambient.skybox) environment.skyTop = ambient.skybox->color;
  const bool isFlat = ambient.ambientMode == AmbientMode::Flat;
  environment.shadeColor = isFlat ? ambient.ambientLight : ambient.ambientEquatorColor;
  if (ambient.sun) {
    environment.lightDirection = -ambient.sun->GetNode().Forward();
    environment.lightColor = ambient.sun->color;
  }
  ShowFog(ambient, environment);
}

}  // namespace

REGISTER_COMPONENT(LightmapReceiver);
REGISTER_COMPONENT(Light);
REGISTER_COMPONENT(BakedLighting);

bool BakedLighting::SetLightProbes(std::vector<LightProbe> values) {
  // A list of the wrong length is refused and the present probes stay.
  if (std::ssize(values) != probeCount) return false;
  lightProbes = std::move(values);
  return true;
}

void BakedLighting::SetAmbient(const AmbientData& settings) {
  ambient = settings;
  if (auto* environment = Scene::Find<Environment>()) Show(ambient, *environment);
}

}  // namespace game
