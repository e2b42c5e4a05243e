// What a scene knows of its baked light. The toon renderer draws the ambient light, the sun and the fog, which reach it
// through the scene's `Environment`; it samples neither lightmaps nor probes.
#pragma once

#include <array>
#include <filesystem>

#include "engine/graphics/material.h"
#include "game/framework/singleton/singleton.h"

namespace game {

ENUM(LightmapsMode, NonDirectional, CombinedDirectional);
ENUM(LightmapBakeType, Realtime, Baked, Mixed);
ENUM(MixedLightingMode, IndirectOnly, Subtractive, Shadowmask);
ENUM(AmbientMode, Skybox, Gradient, Flat);
ENUM(FogMode, Linear, Exponential, ExponentialSquared);

inline constexpr int kNoLightmap = -1;

// The picture files of one lightmap; a map that it lacks is empty.
struct Lightmap {
  std::filesystem::path color;
  std::filesystem::path direction;
  std::filesystem::path shadowMask;
};

// The light arriving at a point: nine spherical-harmonics coefficients for each of red, green and blue.
struct LightProbe {
  static constexpr int kChannels = 3;
  static constexpr int kCoefficients = 9;

  std::array<std::array<float, kCoefficients>, kChannels> values{};
};

// Where the model or terrain on its node lies in the lightmaps.
class LightmapReceiver : public Component {
 public:
  FIELDS(lightmapIndex, lightmapOffsetScale, isPartOfStaticBatch, castsShadows)

  int lightmapIndex = kNoLightmap;
  Vec4 lightmapOffsetScale{1, 1, 0, 0};
  // A merged mesh has its placement built into its vertices.
  bool isPartOfStaticBatch = false;
  bool castsShadows = true;
};

struct BakingOutput {
  FIELDS(probeOcclusionLightIndex, occlusionMaskChannel, lightmapBakeType, mixedLightingMode, isBaked)

  int probeOcclusionLightIndex = 0;
  int occlusionMaskChannel = 0;
  LightmapBakeType lightmapBakeType = LightmapBakeType::Realtime;
  MixedLightingMode mixedLightingMode = MixedLightingMode::IndirectOnly;
  bool isBaked = false;
};

// A light that shines along its node's +z.
class Light : public Component {
 public:
  FIELDS(color, bakingOutput)

  Color color = kWhite;
  BakingOutput bakingOutput;
};

struct AmbientData {
  FIELDS(ambientMode, skybox, ambientLight, ambientSkyColor, ambientEquatorColor, ambientGroundColor, fog, fogMode,
         fogColor, fogDensity, fogStartDistance, fogEndDistance, sun, subtractiveShadowColor)

  AmbientMode ambientMode = AmbientMode::Flat;
  std::optional<Material> skybox;
  Color ambientLight;
  Color ambientSkyColor;
  Color ambientEquatorColor;
  Color ambientGroundColor;
  bool fog = false;
  FogMode fogMode = FogMode::Linear;
  Color fogColor;
  float fogDensity = 0;
  float fogStartDistance = 0;
  float fogEndDistance = 0;
  Ref<Light> sun;
  Color subtractiveShadowColor;
};

class BakedLighting : public SingletonMonoClass<BakedLighting> {
 public:
  FIELDS(probeCount)

  // False, changing nothing, unless there is one value for each of the scene's probes.
  [[nodiscard]] bool SetLightProbes(std::vector<LightProbe> values);
  [[nodiscard]] const std::vector<LightProbe>& LightProbes() const { return lightProbes; }
  void SetAmbient(const AmbientData& settings);
  [[nodiscard]] const AmbientData& Ambient() const { return ambient; }

  std::vector<Lightmap> lightmaps;

 private:
  int probeCount = 0;
  std::vector<LightProbe> lightProbes;
  AmbientData ambient;
};

}  // namespace game
