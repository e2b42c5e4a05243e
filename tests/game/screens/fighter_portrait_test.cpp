// The portraits beside the health bars, watched on every frame from the start of the game.
#include <gtest/gtest.h>

#include <fmt/core.h>

#include <sstream>
#include <variant>

#include "engine/graphics/texture.h"
#include "engine/graphics/view.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/ui.h"
#include "game/combat/game_event.h"
#include "game/data/catalogues/game_level_config.h"
#include "game/data/save/player_save_data.h"
#include "game/data/save/user_inventory.h"
#include "game/screens/in_game/in_game_view.h"
#include "playtest/headless_game.h"
#include "playtest/script.h"

namespace game {
namespace {

// Both paths are looked up below the node of InGameView, so they mean nothing until that view is
// in the scene.
constexpr std::string_view kPortraits[] = {"Player/Portrait", "Enemy/Portrait"};

// Null is an ordinary answer here: the watcher asks on every frame, including those in which the
// scene has no InGameView.
const Node* FindPortrait(std::string_view path) {
  const InGameView* view = Scene::Find<InGameView>();
  return view ? view->GetNode().FindDeep(path) : nullptr;
}

bool IsShown(std::string_view path) {
  const Node* portrait = FindPortrait(path);
  return portrait && Ui::IsVisible(*portrait);
}

// What is wrong with a portrait as it would be drawn now; empty when nothing is.
std::string FaultOf(std::string_view path) {
  // A portrait that is missing or hidden counts as faultless, and returning early also guards the
  // dereferences below. A portrait that never appears would therefore pass, which is why the tests
  // also call ExpectBothTaken.
  if (!IsShown(path)) return {};
  const Texture& face = *FindPortrait(path)->Find("Face")->Get<Image>()->sprite.texture;
  // The texture's source is a variant. If it holds anything but a Composer, the frame counts as
  // having no picture.
  const auto* compose = std::get_if<Texture::Composer>(&face.GetSource());
  if (!compose) return "a frame with no picture";
  // The composer is run into a scratch view to see what it would draw. No meshes afterwards means
  // the picture exists but shows no fighter.
  engine::View picture;
  (*compose)(picture);
  return picture.meshes.empty() ? "a picture with no fighter in it" : "";
}

// Looks at both portraits after every frame, and keeps the first thing wrong with each.
class WatchedGame : public playtest::HeadlessGame {
 public:
  std::vector<std::string> faults;
  // Play sets this, and it ends each report, so a fault tells during which part of the test it was
  // seen.
  std::string step;

 protected:
  void RunFrame(float seconds) override {
    // The frame runs first, so the portraits are judged in the state it leaves behind.
    HeadlessGame::RunFrame(seconds);
    for (const std::string_view path : kPortraits) {
      const std::string fault = FaultOf(path);
      if (fault.empty()) continue;
      const std::string report = fmt::format("{} shows {} {}", path, fault, step);
      // A fault that lasts would otherwise be added again on every frame. The same fault during
      // another step has a different text and gets its own entry.
      if (std::ranges::find(faults, report) == faults.end()) faults.push_back(report);
    }
  }
};

class FighterPortraitTest : public testing::Test {
 protected:
  // Faults gather over the whole test, waits and scripts included, so they are checked once at the
  // end. Comparing with an empty vector makes a failure print the reports themselves.
  void TearDown() override {
    EXPECT_EQ(game.faults, std::vector<std::string>());
    EXPECT_EQ(game.Errors(), std::vector<std::string>());
  }

  void Play(std::string_view step, const std::string& lines) {
    // Set before the script runs, because the frames are watched while it runs and their reports
    // take this label.
    game.step = step;
    std::istringstream stream(lines);
    playtest::Script(game).Run(stream, std::string(step));
  }

  // Once the fighters have walked in, both portraits are there.
  void ExpectBothTaken(std::string_view step) {
    Play(step, "wait 3");
    for (const std::string_view path : kPortraits) EXPECT_TRUE(IsShown(path)) << path << ' ' << step;
  }

  // Past the guided levels, with no dialog due.
  void StartAt(int level, std::string_view saved = "") {
    // The caller's lines in saved go in among the settings, ahead of the wait for the start
    // button; left empty, they only add a blank line.
    Play("at the start", fmt::format(R"(set level {}
                                        {}
                                        set isRated true
                                        set hasOfferTrailWeapon true
                                        set canClaimRewardDay 2100-01-01T00:00:00Z
                                        until InGame/tapToPlayBtnObj)",
                                     level, saved));
    ExpectBothTaken("at the start");
  }

  // Googletest builds a new fixture for each test, so every test starts with a new game and no
  // faults.
  WatchedGame game;
};

TEST_F(FighterPortraitTest, TheFirstLevelShowsNoEmptyFrameBeforeThePortraitsAreTaken) {
  Play("at the start", "set level 1\nwait 1");
  ExpectBothTaken("at the start");
}

TEST_F(FighterPortraitTest, ALaterLevelShowsNoEmptyFrameBeforeThePortraitsAreTaken) { StartAt(6); }

TEST_F(FighterPortraitTest, AChangeOfSkinKeepsThePortraitUntilTheNewOneIsTaken) {
  StartAt(5);
  // Every skin is owned, so a change has others to move to, as the EXPECT_NE below demands.
  for (const CharacterSkinConfig& skin : GameLevelConfig::Instance()->characterSkinConfigs) {
    UserInventory::Ins()->AddAssets(skin.id);
  }
  // The second round starts from a portrait that was itself taken after a change. worn is read
  // before the event, so each round has to end on another skin than it began with.
  for (int change = 0; change < 2; ++change) {
    const int worn = PlayerSaveData::Ins()->currentSkinCharacter;
    GameEvent::OnChangeSkin();
    ExpectBothTaken("after a change of skin");
    EXPECT_NE(PlayerSaveData::Ins()->currentSkinCharacter, worn);
  }
}

TEST_F(FighterPortraitTest, AReplayKeepsThePortraitsUntilTheyAreTakenAgain) {
  StartAt(5, "set currentMaxPowerLevel 1\nset currentMaxHpLevel 1");
  // Losing, refusing and closing the result lead back to the start button. The frames on the way
  // are watched too, so an empty portrait during the change is reported even if it is filled by
  // the end.
  Play("in the replay", R"(lose InGame/btnRefuse
                           tap InGame/btnRefuse
                           until Result/btnClose
                           tap Result/btnClose
                           until InGame/tapToPlayBtnObj)");
  ExpectBothTaken("in the replay");
}

// Level 8 is a boss's, and winning it goes on to the next location.
TEST_F(FighterPortraitTest, ABossAndTheNextLevelsKeepThePortraitsUntilTheyAreTakenAgain) {
  // Two autoplayed levels from 7 pass through 7 and 8 and end at 9, so both an ordinary win and a
  // boss's are watched.
  StartAt(7);
  Play("on the next levels", "autoplay 2\nuntil InGame/tapToPlayBtnObj");
  EXPECT_EQ(PlayerSaveData::Ins()->currentLevel, 9);
  ExpectBothTaken("on the next levels");
}

}  // namespace
}  // namespace game
