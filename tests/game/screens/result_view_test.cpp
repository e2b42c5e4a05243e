/*
 * Plays the result screen after a win inside a running game. WinWithStars writes the star track
 * into the save, opens "Result" on it, and puts a counter where the game would open the lucky
 * wheel. The view then waits on the wheel until CloseWheel raises the end event, so each test
 * decides when, or whether, that happens. Scripts tap the screen and compare what was saved; the
 * last test steps frame by frame through the coin counter.
 */
#include "game/screens/result/result_view.h"

#include "game/combat/game_event.h"
#include "game/data/catalogues/game_level_config.h"
#include "game/data/save/player_save_data.h"
#include "game/data/save/user_currency.h"
#include "game/screens/currency/currency_anim.h"
#include "game/screens/framework/view_manager.h"
#include "support/game_test.h"

namespace game {
namespace {

using playtest::Player;

// The lucky wheel is played by the test: it notes the request, and closes as the wheel does.
class ResultViewTest : public testing_support::GameTest {
 protected:
  void SetUp() override { StartAtLevel(6); }

  static PlayerSaveData& Save() { return *PlayerSaveData::Ins(); }
  // The star totals at which a wheel is due. The tests take the last one as the length of the
  // whole track.
  static const std::vector<int>& Marks() {
    return GameLevelConfig::Instance()->starProgressConfig.progressStepStarAmount;
  }

  // The star counts travel through the save, not through ResultInfo, so they must be written
  // before the view is shown. `marksClaimed` is how many marks have already had their wheel.
  void WinWithStars(int before, int after, int marksClaimed) {
    Save().lastStarCollected = before;
    Save().currentStarCollected = after;
    Save().lastClaimStarIndex = marksClaimed;
    const ResultView::ResultInfo info{.isPlayerWin = true, .rewardCurrency = 300, .totalRateStar = 3};
    ViewManager::Ins()->ShowWithParams("Result", {info});
    // The game's own handler is dropped so that no real wheel opens. This comes after the show, so
    // it relies on the view asking for its wheel later than the Show call itself.
    GameEvent::OnShowSpin.Clear();
    GameEvent::OnShowSpin += {this, [this] { ++wheels; }};
  }

  static void CloseWheel() {
    ViewManager::Ins()->Show("InGame");
    GameEvent::OnEndSpin();
  }

  int wheels = 0;
};

TEST_F(ResultViewTest, AMarkHoldsTheRewardBackUntilItsWheelCloses) {
  // Two marks are passed in one win, yet a single wheel is asked for and the claim index moves
  // from 0 to 1.
  WinWithStars(Marks()[0] - 1, Marks()[1], 0);
  game.Wait(8);
  EXPECT_EQ(wheels, 1);
  Play("absent Result/btnClose\n absent Result/rewardPnl\n saved lastClaimStarIndex 1");

  CloseWheel();
  Play("tap Result/btnClose\n saved cash 300");
}

TEST_F(ResultViewTest, AWheelThatItDidNotOpenDoesNotBringItBack) {
  WinWithStars(0, 3, 0);
  Play("tap Result/btnClose\n gone Result");
  // The result is already closed here, so the end of a wheel must neither reopen it nor pay the
  // 300 a second time.
  CloseWheel();
  Play("wait 4\n absent Result\n saved cash 300");
}

TEST_F(ResultViewTest, ABoughtStarThatReachesItsMarkAfterTheClaimPaysNothingTwice) {
  WinWithStars(0, Marks()[0] - 1, 0);
  Play("until Result/btnClose\n tap Result/btnAddStar\n until RewardedAd\n tap Result/btnClose\n gone Result");
  ASSERT_EQ(wheels, 1);
  CloseWheel();
  Play("wait 4\n absent Result\n saved cash 300");
}

TEST_F(ResultViewTest, TheLastWheelStartsACountDownThatEmptiesTheTrack) {
  const int total = Marks().back();
  // The win goes two stars past the last mark, but the label stops at the total.
  WinWithStars(total - 1, total + 2, static_cast<int>(Marks().size()) - 1);
  player.WaitFor([&] { return wheels == 1; }, "the wheel");
  player.Expect("Result/txtStarCount", fmt::format("{0}/{0}", total));
  CloseWheel();
  Play("until Result/txtRefeshTime 1\n absent Result/btnAddStar\n tap Result/btnClose\n gone Result");

  // Once the full wait has passed, the next result empties the track, even though the save was
  // just given three stars more than the total.
  game.MoveClock(GameLevelConfig::Instance()->starProgressConfig.refeshTime);
  WinWithStars(total, total + 3, static_cast<int>(Marks().size()));
  Play("until Result/btnClose\n saved hasSaveProgressTime false\n saved currentStarCollected 0");
  player.Expect("Result/txtStarCount", fmt::format("0/{}", total));
}

TEST_F(ResultViewTest, ATrackLeftFullByAQuitCountsDownAndCanBeResetForAnAd) {
  WinWithStars(Marks().back(), Marks().back() + 1, static_cast<int>(Marks().size()));
  Play(R"(until Result/btnClose
          saved hasSaveProgressTime true
          absent Result/btnAddStar
          tap Result/btnRefesh
          gone Result/txtRefeshTime
          saved lastClaimStarIndex 0)");
  EXPECT_EQ(wheels, 0);
}

TEST_F(ResultViewTest, AClockSetBackCountsDownNoLongerThanAFullWait) {
  Save().hasSaveProgressTime = true;
  // A start time three hours ahead is what a clock set back leaves behind. Unlimited, the
  // remaining time would be the full wait plus three hours.
  Save().starProgressSaveTime = DateTime::Now() + TimeSpan::FromSeconds(3 * 3600);
  WinWithStars(Marks().back(), Marks().back() + 1, static_cast<int>(Marks().size()));
  Play("until Result/btnClose");
  const int fullWait = GameLevelConfig::Instance()->starProgressConfig.refeshTime;
  // The texts can be compared as strings because each part has two digits: a wait of 5400 seconds
  // gives "01:30:00".
  EXPECT_LE(Player::TextOf("Result/txtRefeshTime"), fmt::format("{:02}:{:02}:00", fullWait / 3600, fullWait / 60 % 60));
}

TEST_F(ResultViewTest, CoinsCountUpToTheBalanceAndEndOnce) {
  WinWithStars(0, 0, 0);
  player.Until("Result/btnClose");
  CurrencyAnim& coins = *Scene::Find<ResultView>()->GetNode().GetInChildren<CurrencyAnim>();
  Currency& cash = *UserCurrency::Ins()->Cash();
  int ends = 0;
  coins.onEnd += {this, [&] { ++ends; }};

  // No coins at all, a few, and a run that overtakes another.
  for (const std::vector<double>& gains : {std::vector{0.0}, {3.0}, {400.0, 20.0}}) {
    ends = 0;
    for (const double gain : gains) {
      // The wait comes before each gain, so the gain of 20 starts 0.3 seconds into the run for
      // 400.
      game.Wait(0.3f);
      cash.AddValue(gain, true);
      coins.PlayAnim();
    }
    // Neither starting a run nor being overtaken by another counts as an end.
    EXPECT_EQ(ends, 0);
    for (int shown = 0, frame = 0; frame < 180; ++frame) {
      game.Step();
      const int now = std::stoi(Player::TextOf("Result/Cash"));
      // std::exchange hands back the previous frame's number while storing this one, so the
      // counter may pause but not run backwards.
      ASSERT_GE(now, std::exchange(shown, now));
    }
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(std::stod(Player::TextOf("Result/Cash")), cash.Value());
  }
}

}  // namespace
}  // namespace game
