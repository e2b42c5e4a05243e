/*
 * Checks the cameras in two ways. The rig is tested in a running match, where changing the shot
 * sets the culling mask of the main camera and may call back later. The camera aids are tested on
 * small spawned stages, where a few frames or seconds must bring the camera to a position worked
 * out by hand. The layer checks build on one another, because each shot starts from the mask that
 * the one before it left.
 */
#include "engine/camera/virtual_camera.h"
#include "engine/graphics/camera.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene.h"
#include "game/weapons/cameras/camera_aids.h"
#include "game/weapons/cameras/camera_controller.h"
#include "support/game_test.h"
#include "support/test_world.h"

namespace game {
namespace {

using CameraRigTest = testing_support::GameTest;

TEST_F(CameraRigTest, OnlyTheLaterOfTwoTimedShotsCallsBackAndEvenWhileTheGameIsFrozen) {
  StartAtLevel(5);
  CameraController& rig = *Scene::FindAll<CameraController>().front();
  std::vector<CameraNameState> reached;
  // With the time scale at zero, a callback can come only if the shots count real time.
  Time::SetScale(0);
  for (const CameraNameState state : {CameraNameState::LOOT_KEY, CameraNameState::EVOLUTION}) {
    // The second shot is asked for 0.8 s after the first. By 1.6 s the first has had twice that
    // time and is still silent, so the second must have cancelled it. The second calls back
    // between 0.8 and 1.1 s after its own start.
    rig.ChangeCamera(state, {this, [&reached, state] { reached.push_back(state); }});
    Play("wait 0.8");
  }
  EXPECT_TRUE(reached.empty());
  Play("wait 0.3");
  EXPECT_EQ(reached, std::vector{CameraNameState::EVOLUTION});
}

// Which of the layers that the shots hide each shot shows, and when a callback comes.
TEST_F(CameraRigTest, EachShotShowsItsOwnLayersAndTheWinShotCallsBackOnceTheTreasureIsHidden) {
  StartAtLevel(5);
  CameraController& rig = *Scene::FindAll<CameraController>().front();
  // Gives the first letters of the visible layers in a fixed order: "ET" means that the power bar
  // is hidden, and an empty string that all three are.
  const auto shows = [] {
    std::string layers;
    for (const std::string_view name : {"PowerBar", "Enemy", "Treasure"}) {
      if (Camera::Main()->cullingMask.Has(LayerNamed(name))) layers += name.front();
    }
    return layers;
  };
  rig.SetUp();
  EXPECT_EQ(shows(), "ET");
  rig.Run();
  EXPECT_EQ(shows(), "PET");

  using enum CameraNameState;
  // A shot must also bring back what the one before it hid: SHOP_VIEW_COMBO shows all three layers
  // right after a shot that showed only the treasure.
  const std::pair<CameraNameState, std::string> shots[] = {
      {DEAD_ENEMY, "ET"},      {DEAD_PLAYER, "T"},       {NEW_SKIN_CHARACTER, "T"},
      {SHOP_VIEW_WEAPON, "T"}, {SHOP_VIEW_COMBO, "PET"}, {NEW_WEAPON, ""},
      {NORMAL, "PET"}};
  for (const auto& [state, layers] : shots) {
    rig.ChangeCamera(state);
    EXPECT_EQ(shows(), layers) << EnumName(state);
  }
  // The flag picks between the layers of DEAD_ENEMY for true and of DEAD_PLAYER for false.
  rig.DeadCamera(true);
  EXPECT_EQ(shows(), "ET");
  rig.DeadCamera(false);
  EXPECT_EQ(shows(), "T");

  // The callback notes the layers at the moment it runs. The treasure was still visible before
  // this shot, so an empty result proves that it was hidden first, and "never" that no call came.
  std::string whenCalled = "never";
  rig.ChangeCamera(WIN_PLAYER, {this, [&] { whenCalled = shows(); }});
  EXPECT_EQ(whenCalled, "never");
  game.Step(1 / 60.0f);
  EXPECT_EQ(whenCalled, "");
}

using CameraAidsTest = testing_support::WorldTest;

TEST_F(CameraAidsTest, ASideOnCameraBacksOffAsItsTargetsPartAndKeepsItsSideWhenTheyCross) {
  Node& stage = Spawn(R"({"/A": {}, "/B": {}, "/Lens": {"VirtualCamera": {"followOffset": [0, 0, -1]}},
    "/Mount": {"Align3DCam": {"tA": "A", "tB": "B", "virtualCamera": "Lens", "minDistance": 2, "minCamDist": 5,
                              "secondaryDistance": 6, "secondaryCamDistance": 13}}})");
  // The slope is (13 - 5) / (6 - 2) = 2. Targets 1 apart are below the minimum of 2 and keep
  // distance 5, and targets 4 apart give 5 + 2 * 2 = 9.
  stage.GetInChildren<Align3DCam>()->CalculateSlopes();
  for (const auto& [x, distance] : {std::pair(1.f, 5.f), {4.f, 9.f}, {-4.f, 9.f}}) {
    stage.Find("A")->SetPosition({x, 0, 0});
    RunFrames(1);
    EXPECT_NEAR(stage.GetInChildren<VirtualCamera>()->followOffset.z, -distance, 1e-4f);
    // At x = -4 the targets have changed sides, yet the camera must not swing round to the other
    // side of them.
    EXPECT_NEAR(stage.Find("Mount")->Forward().z, 1, 1e-4f);
  }
}

TEST_F(CameraAidsTest, AFollowCameraSettlesOnItsBoundedTargetPlusTheOffset) {
  for (const std::string smoothType : {"SmoothDamp", "SmoothLerp"}) {
    Node& stage = Spawn(R"({"/Target": {"position": [9, 9, 0]}, "/Offset": {"position": [0, 0, -3]},
      "/Mount": {"CoreTellam::CameraController": {"target": "Target", "offsetControl": "Offset", "smooth": 10,
        "maxBound": [2, 2, 2], "useBoundY": false, "smoothType": ")" +
                        smoothType + R"("}}})");
    // The target's x of 9 is held to the bound of 2, its y stays 9 because that bound is off, and
    // the offset adds -3 to z. Both kinds of smoothing must come to rest there.
    RunSeconds(2);
    EXPECT_NEAR(glm::distance(stage.Find("Mount")->Position(), Vec3(2, 9, -3)), 0, 0.01f) << smoothType;
  }
}

}  // namespace
}  // namespace game
