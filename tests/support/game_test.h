#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "playtest/headless_game.h"
#include "playtest/script.h"

namespace testing_support {

// The whole real game, headless, on an empty data folder. It boots in its first frames: change the saved records before
// them, then wait for a screen. An error in the log fails the test.
class GameTest : public testing::Test, public engine::Owner {
 protected:
  explicit GameTest(app::Options options = {}) : game(std::move(options)) {}
  void TearDown() override { EXPECT_EQ(game.Errors(), std::vector<std::string>()); }

  // Runs lines of a playtest script.
  void Play(const std::string& lines) {
    std::istringstream stream(lines);
    playtest::Script(game).Run(stream, "script");
  }

  // Boots into a level past the guided ones, with no dialog due, and waits for the player's first turn.
  void StartAtLevel(int level) {
    Play("set level " + std::to_string(level));
    Play(R"(set isRated true
            set hasOfferTrailWeapon true
            set canClaimRewardDay 2100-01-01T00:00:00Z
            until InGame/tapToPlayBtnObj)");
  }

  playtest::HeadlessGame game;
  playtest::Player player{game};
};

}  // namespace testing_support
