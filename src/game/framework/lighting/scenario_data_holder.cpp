/*
 * Applies a stored lighting scenario to the running scene. `scenarioData` is the source of it all:
 * `Load` sends its probes, ambient light and lightmap files to the shared `BakedLighting`, and
 * writes placements and light settings straight onto the components that it refers to.
 * `LoadJsonData` replaces `scenarioData` from a file but leaves the scene as it was, so a `Load`
 * must follow for the change to show.
 */
#include "game/framework/lighting/scenario_data_holder.h"

#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "game/framework/helpers/list_ext.h"

namespace game {
namespace {

LightProbe ToProbe(const ScenarioDataHolder::SphericalHarmonics& stored) {
  LightProbe probe;
  for (std::size_t i = 0; i < stored.coefficients.size(); ++i) {
    // The flat array holds nine values per channel, so index 13 goes to channel 1, coefficient 4.
    probe.values[i / LightProbe::kCoefficients][i % LightProbe::kCoefficients] = stored.coefficients[i];
  }
  return probe;
}

void ReplaceBakedLights(const std::vector<ScenarioDataHolder::LightData>& lightDatas) {
  // Switching off comes before switching on, so a baked light that the scenario also lists ends up
  // active.
  for (const Light* light : Scene::FindAll<Light>()) {
    if (light->bakingOutput.isBaked) light->GetNode().SetActive(false);
  }
  for (const ScenarioDataHolder::LightData& data : lightDatas) {
    if (!data.light) continue;
    // Copies just the `BakingOutput` part of the entry; the light's colour stays.
    data.light->bakingOutput = static_cast<const BakingOutput&>(data);
    data.light->GetNode().SetActive(true);
  }
}

}  // namespace

REGISTER_COMPONENT(ScenarioDataHolder,
                   MakeAction<ScenarioDataHolder, ScenarioDataHolder, void, std::string>("Load",
                                                                                         &ScenarioDataHolder::Load));

void ScenarioDataHolder::Load() {
  LoadLightProbes();
  ApplyRendererInfo(scenarioData.rendererInfos);
  ApplyTerrainInfo(scenarioData.terrainInfos);
  ApplyAmbient(scenarioData.ambientData);
  // Replaces the whole list, to which the indices handed out above refer.
  BakedLighting::Instance()->lightmaps = LocateLightmaps();
}

void ScenarioDataHolder::Load(std::string folderName) {
  // Stored first, because the lightmap paths are built from it. The scenario data itself stays the
  // same.
  m_resourceFolder = std::move(folderName);
  Load();
}

void ScenarioDataHolder::LoadLightProbes() const {
  // When the counts differ, the probes set earlier remain in use.
  if (!BakedLighting::Instance()->SetLightProbes(ListExt::Map(scenarioData.lightProbes, ToProbe))) {
    Log::Warning("Warning, error when trying to load lightprobes for scenario ");
  }
}

void ScenarioDataHolder::ApplyRendererInfo(const std::vector<RendererInfo>& infos) const {
  for (const RendererInfo& info : infos) {
    // Tested before the reference, so an entry without a lightmap may lack its renderer. A missing
    // one further down ends the loop: earlier entries stay applied, later ones are not reached.
    if (info.lightmapIndex == kNoLightmap) continue;
    if (!info.renderer) return Log::Error("Error in ApplyRendererInfo:MissingReference");
    info.renderer->lightmapIndex = info.lightmapIndex;
    if (!info.renderer->isPartOfStaticBatch) {
      info.renderer->lightmapOffsetScale = info.lightmapOffsetScale;
    } else if (verbose) {
      Log::Info("Object {} is part of static batch, skipping lightmap offset and scale.",
                info.renderer->GetNode().name);
    }
  }
}

void ScenarioDataHolder::ApplyTerrainInfo(const std::vector<TerrainInfo>& infos) {
  for (const TerrainInfo& info : infos) {
    // Checked first here, since both branches below write to the terrain.
    if (!info.terrain) return Log::Error("Error in ApplyTerrainInfo:MissingReference");
    if (info.lightmapIndex == kNoLightmap) {
      info.terrain->castsShadows = false;
    } else {
      info.terrain->lightmapIndex = info.lightmapIndex;
      info.terrain->lightmapOffsetScale = info.lightmapOffsetScale;
    }
  }
}

void ScenarioDataHolder::ApplyAmbient(const AmbientData& ambientData) const {
  BakedLighting::Instance()->SetAmbient(ambientData);
  // Reads the holder's own lights, not the argument. Without a list the baked lights keep their
  // state, while a list that is present but empty switches them off.
  if (scenarioData.lightDatas) ReplaceBakedLights(*scenarioData.lightDatas);
}

std::string ScenarioDataHolder::GetResourcesDirectory(std::string_view dir) {
  // The closing slash is needed, as `LoadJsonData` appends the file name directly.
  return fmt::format("{}/Resources/{}/", World::DataFolder().string(), dir);
}

bool ScenarioDataHolder::CheckResourcesDirectoryExists(std::string_view dir) {
  return std::filesystem::is_directory(GetResourcesDirectory(dir));
}

void ScenarioDataHolder::CreateResourcesDirectory(std::string_view dir) {
  std::filesystem::create_directories(GetResourcesDirectory(dir));
}

void ScenarioDataHolder::WriteJsonFile(const std::string& path, std::string_view json) {
  // `path` must end in a separator. The name is kept even when the write then throws.
  absoluteName = path + jsonFileName;
  if (const std::error_code error = WriteFileAtomically(absoluteName, json)) {
    throw std::system_error(error, absoluteName);
  }
}

std::string ScenarioDataHolder::GetJsonFile(const std::string& f) { return ReadFile(f).value_or(""); }

const ScenarioDataHolder::ScenarioData& ScenarioDataHolder::LoadJsonData() {
  absoluteName = GetResourcesDirectory(m_resourceFolder) + jsonFileName;
  const std::string json = GetJsonFile(absoluteName);
  // Empty text is not valid JSON, so a missing or empty file is read as an object without fields.
  ReadJsonText(json.empty() ? "{}" : json, absoluteName, Reader::Mode::Strict,
               [this](const Reader& in) { scenarioData = in.InScope(GetNode()).As<ScenarioData>(); });
  return scenarioData;
}

void ScenarioDataHolder::OnCreate() {
  if (loadOnAwake) Load();
}

std::vector<Lightmap> ScenarioDataHolder::LocateLightmaps() const {
  const auto locate = [this](const std::vector<std::string>& names, std::size_t index) {
    // The direction and shadow lists may be shorter than the colour list, which sets the number of
    // lightmaps.
    if (index >= names.size()) return std::filesystem::path();
    return Content::Locate(fmt::format("{}/{}.png", m_resourceFolder, names[index]));
  };

  std::vector<Lightmap> lightmaps(scenarioData.lightmaps.size());
  for (std::size_t i = 0; i < lightmaps.size(); ++i) {
    lightmaps[i].color = locate(scenarioData.lightmaps, i);
    // In this mode the shadow mask stays empty too, not just the direction.
    if (scenarioData.lightmapsMode == LightmapsMode::NonDirectional) continue;
    lightmaps[i].direction = locate(scenarioData.lightmapsDir, i);
    lightmaps[i].shadowMask = locate(scenarioData.lightmapsShadow, i);
  }
  return lightmaps;
}

}  // namespace game
