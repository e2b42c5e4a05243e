#pragma once

#include "game/framework/lighting/baked_lighting.h"

namespace game {

// Switches the scene's baked lighting to a stored scenario.
class ScenarioDataHolder : public Component {
 public:
  // An index of `kNoLightmap` leaves the renderer alone.
  struct RendererInfo {
    FIELDS(renderer, lightmapIndex, lightmapOffsetScale)

    Ref<LightmapReceiver> renderer;
    int lightmapIndex = kNoLightmap;
    Vec4 lightmapOffsetScale{};
  };

  // An index of `kNoLightmap` stops the terrain casting shadows.
  struct TerrainInfo {
    FIELDS(terrain, lightmapIndex, lightmapOffsetScale)

    Ref<LightmapReceiver> terrain;
    int lightmapIndex = kNoLightmap;
    Vec4 lightmapOffsetScale{};
  };

  // Red's coefficients, then green's, then blue's.
  struct SphericalHarmonics {
    FIELDS(coefficients)

    std::array<float, LightProbe::kChannels * LightProbe::kCoefficients> coefficients{};
  };

  struct LightData : BakingOutput {
    FIELDS_EXTENDING(BakingOutput, light)

    Ref<Light> light;
  };

  // Its maps are the names of PNG files in the holder's folder of the content.
  struct ScenarioData {
    FIELDS(rendererInfos, terrainInfos, lightmaps, lightmapsDir, lightmapsShadow, lightmapsMode, lightProbes,
           ambientData, lightDatas)

    std::vector<RendererInfo> rendererInfos;
    std::vector<TerrainInfo> terrainInfos;
    std::vector<std::string> lightmaps;
    std::vector<std::string> lightmapsDir;
    std::vector<std::string> lightmapsShadow;
    LightmapsMode lightmapsMode = LightmapsMode::NonDirectional;
    std::vector<SphericalHarmonics> lightProbes;
    AmbientData ambientData;
    // When given, these replace the scene's baked lights.
    std::optional<std::vector<LightData>> lightDatas;
  };

  FIELDS(jsonFileName, m_resourceFolder, scenarioData, loadOnAwake, verbose)

  // A step that fails is logged, and the later ones still run.
  void Load();
  void Load(std::string folderName);
  void LoadLightProbes() const;
  void ApplyRendererInfo(const std::vector<RendererInfo>& infos) const;
  static void ApplyTerrainInfo(const std::vector<TerrainInfo>& infos);
  void ApplyAmbient(const AmbientData& ambientData) const;

  // For keeping a scenario in a file of the data folder while it is being designed. Failures to write are thrown.
  [[nodiscard]] static std::string GetResourcesDirectory(std::string_view dir);
  [[nodiscard]] static bool CheckResourcesDirectoryExists(std::string_view dir);
  static void CreateResourcesDirectory(std::string_view dir);
  void WriteJsonFile(const std::string& path, std::string_view json);
  // Empty when there is no such file.
  [[nodiscard]] static std::string GetJsonFile(const std::string& f);
  // Its references are looked up from this node. A missing file gives an empty scenario.
  const ScenarioData& LoadJsonData();

  [[nodiscard]] const std::string& resourceFolder() const { return m_resourceFolder; }

  // The file last written or read.
  std::string absoluteName;
  ScenarioData scenarioData;

 private:
  void OnCreate() override;

  [[nodiscard]] std::vector<Lightmap> LocateLightmaps() const;

  std::string jsonFileName = "mapconfig.txt";
  std::string m_resourceFolder = "LightMapData_1";
  bool loadOnAwake = false;
  bool verbose = false;
};

}  // namespace game
