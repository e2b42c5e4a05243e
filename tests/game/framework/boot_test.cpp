/*
 * Follows the game from one scene to the next: first SceneLoader with a loading view, with plain
 * delays and with an additive load, then the boot scene and the general boot that end in such a
 * load. The held step and the held view keep the callbacks they are given, so a test decides when
 * a step or an animation ends and can check what must not have happened before that.
 */
#include "engine/scene/registry.h"
#include "game/data/catalogues/game_level_config.h"
#include "game/data/save/basic_user_data.h"
#include "game/data/save/player_save_data.h"
#include "game/framework/boot/abstract_loading_view.h"
#include "game/framework/boot/boot_loader.h"
#include "game/framework/boot/core_boot_loader.h"
#include "game/framework/boot/scene_loader.h"
#include "game/framework/helpers/list_ext.h"
#include "game/screens/framework/view_manager.h"
#include "sdk/local/local_services.h"
#include "support/recording_audio.h"
#include "support/test_world.h"

namespace game {
namespace {

// Waits for the test to finish it.
struct HeldStep : LoadingStep {
  void DoLoad(Callback<> onDone) override { finish = std::move(onDone); }
  // Empty until DoLoad is called, which is how a test tells whether the step has begun.
  Callback<> finish;
};
REGISTER_COMPONENT(HeldStep);

struct HeldLoadingView : AbstractLoadingView {
  void SetPercent(float percent) override { percents.push_back(percent); }
  void DoShowAnim(Callback<> animDone) override { finishShow = std::move(animDone); }
  void DoHideAnim(Callback<> animDone) override { finishHide = std::move(animDone); }

  std::vector<float> percents;
  Callback<> finishShow;
  Callback<> finishHide;
};
REGISTER_COMPONENT(HeldLoadingView);

class SceneLoaderTest : public testing_support::WorldTest {
 protected:
  SceneLoaderTest() {
    WriteContent("scenes/Next", R"({"/Arrival": {}})");
    Spawn(R"({"Canvas": {}, "ViewManager": {},
              "/Loading": {"ScreenAnimation": {}, "HeldLoadingView": {"name": "Loading"}},
              "/Menu": {"ScreenAnimation": {}, "EmptyView": {"name": "Menu"}}})");
    RunFrames(1);
  }

  SceneLoader& Loader(const std::string& fields) {
    // `fields` follows a comma inside the JSON object, so it must hold at least one member and end
    // without a comma.
    return *Spawn(R"({"SceneLoader": {"sceneName": "Next", "viewOnLoad": "Menu", )" + fields + "}}").Get<SceneLoader>();
  }

  static bool IsMenuShown() { return ViewManager::Ins()->CurrentShow("Menu"); }
};

TEST_F(SceneLoaderTest, ALoadingViewCoversTheLoadAndSeesItsProgress) {
  Loader(R"("loadingView": "Loading", "delayLoadScene": 0)").LoadScene();
  // This reference is used again after Next has come up, so the view has to outlive the change of
  // scene.
  auto& view = *ViewManager::Ins()->FindView<HeldLoadingView>("Loading");
  RunSeconds(1);
  EXPECT_NE(Scene::Name(), "Next");

  view.finishShow();
  RunSeconds(2);
  EXPECT_EQ(Scene::Name(), "Next");
  EXPECT_TRUE(std::ranges::is_sorted(view.percents));
  EXPECT_EQ(view.percents.front(), 0);
  EXPECT_EQ(view.percents.back(), 1);
  EXPECT_FALSE(IsMenuShown());
  view.finishHide();
  EXPECT_TRUE(IsMenuShown());
}

TEST_F(SceneLoaderTest, WithoutItsLoadingViewItLoadsAndShowsTheViewAfterTheDelays) {
  // A view name that is not found must not block the load. The checks at 0.9, 1.8 and 2.3 seconds
  // put the load between the first two and the menu between the last two.
  Loader(R"("loadingView": "NoSuchView")").LoadScene();
  RunSeconds(0.9f);
  EXPECT_NE(Scene::Name(), "Next");
  RunSeconds(0.9f);
  EXPECT_EQ(Scene::Name(), "Next");
  EXPECT_FALSE(IsMenuShown());
  RunSeconds(0.5f);
  EXPECT_TRUE(IsMenuShown());
}

TEST_F(SceneLoaderTest, AnAdditiveLoadKeepsTheSceneAndListenersHearOneLoadOnly) {
  const Ref<Node> resident = &Node::Create("Resident");
  SceneLoader& loader = Loader(R"("delayLoadScene": 0)");
  int loads = 0;
  loader.sceneLoaded += {this, [&] { ++loads; }};
  loader.LoadScene("Next", LoadSceneMode::Additive);
  RunSeconds(0.5f);
  EXPECT_TRUE(resident);
  EXPECT_NE(Scene::Top().Find("Arrival"), nullptr);

  // A Single load destroys the old scene's nodes, which turns `resident` false. Two loads have run
  // by then, but the listener was called once in total.
  loader.LoadScene("Next", LoadSceneMode::Single);
  RunSeconds(0.5f);
  EXPECT_FALSE(resident);
  EXPECT_EQ(loads, 1);
}

class BootTest : public testing_support::WorldTest {
 protected:
  BootTest() { WriteContent("scenes/Location Review Combo", kPlainLocation); }
  static constexpr const char* kPlainLocation = R"({"$extends": "scenes/_location"})";

  // Gives the scene that the boot leads to.
  std::string Boot(std::string_view bootLoader) {
    sdk::InstallLocalServices();
    // The quoted scene is a format string, so its own braces are doubled. `bootLoader` is only an
    // argument: the "{}" that a test passes arrives as an empty JSON object and is not taken for a
    // placeholder.
    WriteContent("scenes/TestBoot", fmt::format(R"({{"$extends": "scenes/Boot", "/PoolManager": null,
                                                     "/BootLoader": {{"BootLoader": {}}}}})",
                                                bootLoader));
    Scene::Load("TestBoot");
    RunFrames(3);
    return Scene::Name();
  }
};

TEST_F(BootTest, TheBootLeadsToTheLocationOfTheSavedLevel) {
  const std::vector<std::string> locations =
      ListExt::Map(GameLevelConfig::Instance()->locationItem, &LocationItem::locationName);
  for (const std::string& location : locations) WriteContent("scenes/" + location, kPlainLocation);
  // Each location serves eight levels, and after the last location the list starts over. With
  // three locations, levels 1 to 8 give index 0, level 9 gives 1 and level 25 gives 0 again.
  const int firstLevelOfSecondLap = 8 * static_cast<int>(locations.size()) + 1;
  for (const auto& [level, index] : std::map<int, int>{{8, 0}, {9, 1}, {firstLevelOfSecondLap, 0}}) {
    Restart();
    PlayerSaveData::Ins()->currentLevel = level;
    EXPECT_EQ(Boot("{}"), locations[index]);
  }
}

TEST_F(BootTest, ReviewModeLeadsToTheReviewSceneAndMusicPlaysOnlyWhenItIsOn) {
  WriteContent("SoundSetting", R"({"menuMusics": [{"audioClip": "tune"}]})");
  for (const bool isMusicOn : {true, false}) {
    Restart();
    // Fetched and provided anew after each Restart, so that the pass with music off does not count
    // the clip started in the pass before.
    auto& output = PerRun<testing_support::RecordingAudio>();
    Provide<AudioOutput>(output);
    BasicUserData::Ins()->musicOn = isMusicOn;
    EXPECT_EQ(Boot(R"({"isReviewMode": true})"), "Location Review Combo");
    EXPECT_TRUE(BootLoader::isReviewForArtist());
    EXPECT_EQ(output.started.size(), isMusicOn ? 1u : 0u);
  }
}

TEST_F(BootTest, TheGeneralBootRunsItsStepsAFrameApartAndThenLoads) {
  sdk::InstallLocalServices();
  WriteContent("scenes/Next", "{}");
  Spawn(R"({"SceneLoader": {"sceneName": "Next", "delayLoadScene": 0}})");
  // Spawned inactive so that both steps are in place before the boot loader begins to run them.
  Node& boot = Spawn(R"({"active": false, "Core::BootLoader": {}})");
  HeldStep& first = boot.Add<HeldStep>();
  HeldStep& second = boot.Add<HeldStep>();
  boot.SetActive(true);
  // The first step begins in the fourth frame, not at once. Finishing it does not start the second
  // within the same call either.
  RunFrames(3);
  EXPECT_FALSE(first.finish);
  RunFrames(1);
  first.finish();
  EXPECT_FALSE(second.finish);
  RunSeconds(1);
  EXPECT_NE(Scene::Name(), "Next");
  second.finish();
  RunSeconds(0.5f);
  EXPECT_EQ(Scene::Name(), "Next");
}

}  // namespace
}  // namespace game
