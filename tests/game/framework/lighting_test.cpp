/*
 * Checks how a lighting scenario read from JSON changes a scene: receivers, lights, environment,
 * probes and lightmap pictures. A test passes its JSON to Store, which writes and rereads the
 * holder's file, then calls Load and looks at the nodes that the fixture spawned. Store has to
 * come first, because Load applies what the holder then has in scenarioData.
 */
#include <numeric>

#include "engine/graphics/environment.h"
#include "game/framework/lighting/scenario_data_holder.h"
#include "support/test_world.h"

namespace game {
namespace {

class LightingTest : public testing_support::WorldTest {
 protected:
  // Goes through the holder's file, as a scenario under design does.
  ScenarioDataHolder::ScenarioData& Store(std::string_view json) {
    // The folder is made first so that the write has a place to go. The returned reference is the
    // holder's own data, so a test can change it between two loads.
    ScenarioDataHolder::CreateResourcesDirectory(holder.resourceFolder());
    holder.WriteJsonFile(ScenarioDataHolder::GetResourcesDirectory(holder.resourceFolder()), json);
    holder.LoadJsonData();
    return holder.scenarioData;
  }

  LightmapReceiver& Receiver(std::string_view name) { return *root.Find(name)->Get<LightmapReceiver>(); }

  Node& root = Spawn(R"({"ScenarioDataHolder": {}, "BakedLighting": {"probeCount": 1}, "Environment": {},
      "/Wall": {"LightmapReceiver": {}}, "/Batch": {"LightmapReceiver": {"isPartOfStaticBatch": true}},
      "/Hill": {"LightmapReceiver": {}}, "/Day": {"Light": {"bakingOutput": {"isBaked": true}}},
      "/Night": {"active": false, "Light": {"color": "#00f"}}})");
  ScenarioDataHolder& holder = *root.Get<ScenarioDataHolder>();
};

TEST_F(LightingTest, AScenarioPlacesReceiversSwapsLightsAndSetsTheEnvironment) {
  // Wall is listed twice, the second time without an index. It still ends with index 1, so an
  // entry without one does not undo an earlier placement.
  Store(R"({"rendererInfos": [{"renderer": "Wall", "lightmapIndex": 1, "lightmapOffsetScale": 5},
                              {"renderer": "Batch", "lightmapIndex": 2, "lightmapOffsetScale": 5}, {"renderer": "Wall"}],
            "terrainInfos": [{"terrain": "Hill"}], "lightDatas": [{"light": "Night", "isBaked": true}],
            "ambientData": {"sun": "Night", "fog": true, "fogEndDistance": 40}})");
  holder.Load();
  EXPECT_TRUE(Logged("error when trying to load lightprobes"));
  EXPECT_EQ(Receiver("Wall").lightmapIndex, 1);
  EXPECT_EQ(Receiver("Wall").lightmapOffsetScale, Vec4(5));
  EXPECT_EQ(Receiver("Batch").lightmapIndex, 2);
  // A statically batched receiver takes the index but keeps its own offset and scale.
  EXPECT_NE(Receiver("Batch").lightmapOffsetScale, Vec4(5));
  EXPECT_FALSE(Receiver("Hill").castsShadows);
  EXPECT_FALSE(root.Find("Day")->IsActive());
  EXPECT_TRUE(root.Find("Night")->IsActive());
  EXPECT_EQ(root.Get<Environment>()->fogEnd, 40);
  // The sun is named as Night, whose "#00f" is pure blue.
  EXPECT_EQ(root.Get<Environment>()->lightColor, (Color{0, 0, 1, 1}));
}

TEST_F(LightingTest, ProbesAreSplitByChannelAndDirectionMapsLoadedOnlyWhenDirectional) {
  std::filesystem::create_directory(content.path / "Dusk");
  for (const char* file : {"Dusk/color.png", "Dusk/dir.png"}) std::ofstream(content.path / file) << "picture";
  auto& scenario = Store(R"({"lightmaps": ["color", "missing"], "lightmapsDir": ["dir"], "lightProbes": [{}]})");
  // Numbering from 1 makes the split visible: values[1][0] is 10, so nine coefficients belong to
  // the channel before it.
  std::iota(scenario.lightProbes[0].coefficients.begin(), scenario.lightProbes[0].coefficients.end(), 1);

  holder.Load("Dusk");
  const BakedLighting& lighting = *BakedLighting::Instance();
  EXPECT_EQ(lighting.LightProbes().at(0).values[1][0], 10);
  EXPECT_EQ(lighting.lightmaps.at(0).color.filename(), "color.png");
  EXPECT_TRUE(lighting.lightmaps.at(0).direction.empty());
  EXPECT_TRUE(lighting.lightmaps.at(1).color.empty());
  EXPECT_TRUE(root.Find("Day")->IsActive());

  scenario.lightmapsMode = LightmapsMode::CombinedDirectional;
  // No folder is named this time, yet dir.png is found: the holder goes on with Dusk.
  holder.Load();
  EXPECT_EQ(lighting.lightmaps.at(0).direction.filename(), "dir.png");
}

TEST_F(LightingTest, ABrokenEntryEndsOnlyItsOwnStep) {
  // The first entry names no renderer. That ends the renderer step before Wall's turn, while the
  // terrain step still places Hill.
  Store(R"({"rendererInfos": [{"lightmapIndex": 0}, {"renderer": "Wall", "lightmapIndex": 1}],
            "terrainInfos": [{"terrain": "Hill", "lightmapIndex": 3}]})");
  holder.Load();
  EXPECT_TRUE(Logged("Error in ApplyRendererInfo:"));
  EXPECT_EQ(Receiver("Wall").lightmapIndex, kNoLightmap);
  EXPECT_EQ(Receiver("Hill").lightmapIndex, 3);
}

}  // namespace
}  // namespace game
