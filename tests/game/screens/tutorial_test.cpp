#include "game/screens/tutorial/tutorial_dialog.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/combat/game_event.h"
#include "game/combat/match/game_controller.h"
#include "game/combat/power_bar/power_bar_control.h"
#include "playtest/headless_game.h"
#include "playtest/player.h"
#include "playtest/script.h"
#include "support/game_test.h"

namespace game {
namespace {

// A guided level played by the hand's directions, from its first start. The screen is noted at each `ui`.
struct Lesson {
  std::string name;
  std::string start;
  std::string walk;
};

// Without a connection, the message's button is pressed once it is back: at once, or after the lesson of the first
// turn would have held the marker.
const std::vector<std::string> kOfflineStarts{R"(network off
    until Confirm/yesButton
    network on
    tap Confirm/yesButton
    gone Confirm)",
                                              R"(network off
    until Confirm/yesButton
    wait 3
    network on
    tap Confirm/yesButton
    gone Confirm)"};

// The tutorial's texts, the controls a tap reaches, and whether the marker is held for the guided tap.
std::vector<std::string> Screen() {
  std::vector<std::string> seen;
  for (const std::string& line : playtest::Player::Describe()) {
    const bool isLesson = line.starts_with("Tutorial/") || line.find("[tap]") != std::string::npos;
    if (isLesson && !line.starts_with("BannerAd/")) seen.push_back(line);
  }
  const bool isHeld = GameController::Instance()->powerBar->MarkerPosition() == 0.5f;
  seen.emplace_back(isHeld ? "the marker is held at the centre" : "the marker runs");
  return seen;
}

std::vector<std::vector<std::string>> Follow(const Lesson& lesson, const std::string& start) {
  playtest::HeadlessGame game;
  playtest::Script script(game, [](const std::string& /*line*/) {});
  std::istringstream lines(lesson.start + "\n" + start + "\n" + lesson.walk);
  std::vector<std::vector<std::string>> screens;
  for (std::string line; std::getline(lines, line);) {
    std::string command;
    std::istringstream(line) >> command;
    command == "ui" ? screens.push_back(Screen()) : script.RunLine(line);
  }
  EXPECT_EQ(game.Errors(), std::vector<std::string>());
  return screens;
}

class TutorialTest : public testing::TestWithParam<Lesson> {};

// The level that is set up again once the connection is back teaches what a start with a connection would have.
TEST_P(TutorialTest, AFirstStartThatWaitedForTheConnectionTeachesTheSameTurns) {
  const Lesson& lesson = GetParam();
  const auto online = Follow(lesson, "");
  ASSERT_FALSE(online.empty());
  for (const std::string& start : kOfflineStarts) EXPECT_EQ(Follow(lesson, start), online) << start;
}

// On the turns that hold the marker, the prompt comes only after the hold.
const char* const kTapTurn = R"(
    until Tutorial/Step1/Tip
    ui
    wait 1
    ui
    until Tutorial/tapToPlayBtn
    ui
    tap Tutorial/tapToPlayBtn)";

const char* const kUpgrades = R"(
    until Tutorial/upgradePowerBtn
    ui
    tap Tutorial/upgradePowerBtn
    until Tutorial/upgradeHPBtn
    ui
    tap Tutorial/upgradeHPBtn)";

// The in-game view takes over.
const char* const kFirstFight = R"(
    until InGame/tapToPlayBtnObj
    ui
    tap InGame/tapToPlayBtnObj
    until InGame/attackBtn
    ui)";

const char* const kBoosts = R"(
    until InGame/tapToPlayBtnObj
    ui
    tap InGame/tapToPlayBtnObj
    until Tutorial/hpBtn
    ui
    tap Tutorial/hpBtn
    until Tutorial/powerBtn
    ui
    tap Tutorial/powerBtn
    until Tutorial/tapToPlayBtn
    ui
    tap Tutorial/tapToPlayBtn
    until Tutorial/blockBtnObject
    ui
    tap Tutorial/blockBtnObject
    until Tutorial/tapToPlayBtn
    ui)";

const char* const kLevel2 = R"(
    set level 2
    set cash 100
    set currentMaxPowerLevel 1
    set currentMaxHpLevel 1)";

// With too little cash for the lesson, and an upgrade bought before.
const char* const kLevel2TaughtBefore = R"(
    set level 2
    set cash 40
    set currentMaxPowerLevel 2)";

const char* const kLevel3 = R"(
    set level 3
    set hasOfferTrailWeapon true)";

INSTANTIATE_TEST_SUITE_P(GuidedLevels, TutorialTest,
                         testing::Values(Lesson{"Taps", "", std::string(kTapTurn) + kTapTurn + kTapTurn},
                                         Lesson{"Upgrades", kLevel2, std::string(kUpgrades) + kFirstFight},
                                         Lesson{"UpgradesTaughtBefore", kLevel2TaughtBefore, kFirstFight},
                                         Lesson{"Boosts", kLevel3, kBoosts}),
                         [](const testing::TestParamInfo<Lesson>& info) { return info.param.name; });

class TutorialSetUpTest : public testing_support::GameTest {};

// Each lesson is left just before a delayed step of its own: the hold of the marker, the attack on the block. Neither
// may come in the level set up again before its first turn, which takes longer than either delay to begin.
TEST_F(TutorialSetUpTest, WhatALessonLeftPendingDoesNotActInTheLevelSetUpAfterIt) {
  Play(R"(set hasOfferTrailWeapon true
          until InGame/levelTxt)");
  for (const auto& [level, lines] :
       {std::pair(1, "until Tutorial/Step1/Tip"), {3, "reach Tutorial/blockBtnObject\n tap Tutorial/blockBtnObject"}}) {
    GameEvent::OnCheatLevel(level);
    Play(lines);

    int late = 0;
    const auto count = [&late] { late += GameController::Instance()->powerBar->IsAwaitingTap() ? 0 : 1; };
    const auto hold = GameEvent::OnForceWiseClockCenter;
    const auto attack = GameEvent::OnForceEnemyAttack;
    const auto countHold = [&](const Callback<>& done) {
      count();
      hold(done);
    };
    const auto countAttack = [&] {
      count();
      attack();
    };
    GameEvent::OnForceWiseClockCenter = {this, countHold};
    GameEvent::OnForceEnemyAttack = {this, countAttack};
    GameEvent::OnNextLevel(false);
    Play("wait 1.5");
    EXPECT_EQ(late, 0) << level;
    GameEvent::OnForceWiseClockCenter = hold;
    GameEvent::OnForceEnemyAttack = attack;
  }
}

}  // namespace
}  // namespace game
