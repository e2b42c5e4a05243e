/*
 * Plays the real game through scripted keys, taps and waits, and checks what a player or a tester
 * would see: saved progress, nodes on the screen, files on disk and where the fighters stand. The
 * cheat button is tested on nodes spawned from JSON, while the other tests load a scene. The order
 * of steps matters throughout, because saved data, screenshots and positions carry over from one
 * step to the next.
 */
#include "engine/core/input.h"
#include "engine/core/per_run.h"
#include "engine/graphics/display.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "game/data/save/basic_user_data.h"
#include "game/data/settings/global_setting.h"
#include "game/framework/boot/boot_loader.h"
#include "game/tools/sandbox/player_control.h"
#include "support/game_test.h"
#include "support/test_world.h"

namespace game {
namespace {

using testing_support::GameTest;

using CheatLevelStageBtnTest = testing_support::WorldTest;

// The cases run in order on one save, so each expected pair also shows what the earlier ones left.
// After 4, 2 is saved, the next four inputs are empty, not a number or zero in some field, and
// change nothing. An empty level with stage 5 keeps level 4, and level 7 with an empty stage
// starts at stage 1.
TEST_F(CheatLevelStageBtnTest, WritesBothEntriesOrNeither) {
  GlobalSetting::Ins()->cheatEnabled = true;
  const Node& button = Spawn(R"({
    "Button": {}, "CheatLevelStageBtn": {"levelInputField": "Level", "stagelInputField": "Stage"},
    "/Level": {"$extends": "UI/kit/buttons#input"}, "/Stage": {"$extends": "UI/kit/buttons#input"}})");
  const struct {
    const char* level;
    const char* stage;
    std::pair<int, int> saved;
  } cases[] = {{"4", "2", {4, 2}}, {"", "", {4, 2}},  {"9", "x", {4, 2}}, {"0", "3", {4, 2}},
               {"9", "0", {4, 2}}, {"", "5", {4, 5}}, {"7", "", {7, 1}}};
  for (const auto& [level, stage, saved] : cases) {
    button.Find("Level")->Get<InputField>()->SetText(level);
    button.Find("Stage")->Get<InputField>()->SetText(stage);
    button.Get<Button>()->Click();
    EXPECT_EQ(std::pair(BasicUserData::Ins()->level, BasicUserData::Ins()->stage), saved) << level << ", " << stage;
  }
  // The level must have reached the save, not just memory, to be 7 after a restart.
  Restart();
  EXPECT_EQ(BasicUserData::Ins()->level, 7);
}

using DiagnosticsTest = GameTest;

TEST_F(DiagnosticsTest, TheFrameTimeShowsOnlyWhileTheLogIsOn) {
  // The log is still off here, so the label must be missing before the same scene is asked for it.
  Play("wait 1\nabsent Diagnostics/FrameTime");
  Log::SetEnabled(true);
  Play("wait 2\nexpect Diagnostics/FrameTime 16.7 ms (60 fps)");
}

// Draws a single pixel: the numbering is under test here, and the software driver leaks at exit.
struct OnePixelDisplay : Display {
  Bitmap Capture(int /*superSize*/) override { return {{1, 1}, {{0, 0, 0, 255}}}; }
  Bitmap ReadPixels(const Texture& /*texture*/) override { return {{1, 1}, {{0, 0, 0, 255}}}; }
};

TEST_F(DiagnosticsTest, ScreenshotsAreNumberedAcrossRestarts) {
  OnePixelDisplay display;
  Provide<Display>(display);
  // Two shots are taken before the restart and one after it, so the numbering has to go on from
  // what is already on disk.
  Play("wait 0.5\nkey F12 0.2\nkey F12\nrestart kill");
  // The display is provided once more so that the shot after the restart goes through it too.
  Provide<Display>(display);
  Play("wait 0.5\nkey F12");
  std::vector<std::string> names;
  for (const auto& file : std::filesystem::directory_iterator(game.DataFolder())) {
    if (file.path().extension() == ".png") names.push_back(file.path().filename());
  }
  // A directory is listed in no fixed order. Sorting by name puts the shots in order of number, as
  // long as the numbers have one digit.
  std::ranges::sort(names);
  // Fatal on failure, since the loop below indexes three names.
  ASSERT_EQ(names.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(names[i].starts_with(fmt::format("screenshot_{}_2030-", i))) << names[i];
}

class ReviewSceneTest : public GameTest {
 protected:
  ReviewSceneTest() : GameTest({.scene = "Location Review Combo"}) {}
};

TEST_F(ReviewSceneTest, PlaysInReviewMode) {
  StartAtLevel(6);
  EXPECT_TRUE(BootLoader::isReviewForArtist());
  Play("tap InGame/tapToPlayBtnObj\nuntil InGame/blockBtnObject\nuntil InGame/powerBtnObject");
}

class AnimationSandboxTest : public GameTest {
 protected:
  AnimationSandboxTest() : GameTest({.scene = "Animation Sandbox"}) {}
};

TEST_F(AnimationSandboxTest, EachComboLandsTheHitsItAnnouncesAndBothWalkBack) {
  player.Until("Sandbox/Help");
  game.Wait(0.1f);
  sandbox::PlayerControl& attacker = *Scene::Find<sandbox::PlayerControl>();
  sandbox::PlayerControl& target = *attacker.enemyTarget;
  // Both positions are compared exactly, so the walk back has to end on the very spot where it
  // began.
  const auto places = [&] { return std::pair(attacker.GetNode().Position(), target.GetNode().Position()); };
  const auto start = places();
  for (int combo = 1; combo <= 7; ++combo) {
    SCOPED_TRACE(combo);
    Play(fmt::format("key Digit{}", combo));
    // The target starts to walk once the combo is over. That is the moment to compare its hits
    // with the announced total, for the counter is back at zero a second later.
    player.WaitFor([&] { return target.MoveSpeed() != 0; }, "the target's walk", 10);
    EXPECT_EQ(target.hitCounter, target.totalHit);
    EXPECT_NE(places(), start);
    game.Wait(1);
    EXPECT_EQ(places(), start);
    EXPECT_EQ(target.hitCounter, 0);
  }
}

class MovementSandboxTest : public GameTest {
 protected:
  MovementSandboxTest() : GameTest({.scene = "Movement Sandbox"}) {}
};

TEST_F(MovementSandboxTest, KeysGoByThePictureAndTheFightersKeepTheirDistance) {
  player.Until("Sandbox/Help");
  game.Wait(0.5f);
  const Node& blue = *Scene::Top().Find("Blue");
  const Node& red = *Scene::Top().Find("Red");
  const auto distance = [&] { return glm::distance(blue.Position(), red.Position()); };

  const float apart = distance();
  Play("key A 0.5\nkey Right 0.5");
  // The two half-second presses go opposite ways and together add 3 units to the gap.
  EXPECT_NEAR(distance(), apart + 3, 0.2f);
  Play("key D 2.5");
  // The key is held for longer than the gap needs, so the fighters must stop at 1.2 units instead
  // of passing through each other.
  EXPECT_NEAR(distance(), 1.2f, 0.1f);

  // The camera looks along -z, with +x on its left.
  Input::ReportKey(Key::D, true);
  // D is held down by hand around the script, so that the jump carries blue forward while the
  // script plays another key.
  Play("key Space\nwait 0.3");
  Input::ReportKey(Key::D, false);
  EXPECT_GT(blue.Position().y, 2);
  game.Wait(1);
  EXPECT_EQ(blue.Position().y, 0);
  // Blue began on the side of larger x, so a smaller x than red's means that it jumped over.
  EXPECT_LT(blue.Position().x, red.Position().x);

  Play("key W 0.3");
  EXPECT_LT(blue.Position().z, 0);
  // Blue still faces red after stepping into the picture, to within about 18 degrees.
  EXPECT_GT(glm::dot(blue.Forward(), Normalized(red.Position() - blue.Position())), 0.95f);
}

}  // namespace
}  // namespace game
