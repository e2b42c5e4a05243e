/*
 * Plays the spin wheel and achievement widgets as a user would, by taps, and checks the cash, the
 * texts and the slot at the cursor. Open spawns a widget prefab with its parameters and refreshes
 * the screen and wheel references that the helpers use, so it comes before them. Settings are
 * edited before Open where a test needs a certain prize. A spin is checked after kTurnSeconds, by
 * which time the wheel has stopped and paid.
 */
#include "engine/core/date_time.h"
#include "engine/ui/label.h"
#include "game/data/achievements/achievement_setting.h"
#include "game/data/achievements/user_achievement.h"
#include "game/data/save/user_currency.h"
#include "game/data/save/user_timer.h"
#include "game/data/settings/spin_setting.h"
#include "game/meta/achievements/achievement_group_item.h"
#include "game/meta/achievements/ui_achievement_item.h"
#include "game/meta/spin/ui_spin_controller.h"
#include "game/meta/spin/ui_spin_item.h"
#include "support/ui_test.h"

namespace game {
namespace {

constexpr float kTurnSeconds = 6;

double Cash() { return UserCurrency::Ins()->Cash()->Value(); }
void AddCash(double amount) { UserCurrency::Ins()->Cash()->AddValue(amount, true); }
const std::string& TextOf(const Node& root, std::string_view path) { return root.FindDeep(path)->Get<Label>()->Text(); }

class ConfigurableWidgets : public testing_support::UiTest {
 protected:
  void Open(std::string_view widget, std::string_view parameters = "{}") {
    screen = &Spawn(fmt::format(R"({{"Canvas": {{}}, "/Widget": {{"$extends": "prefabs/widgets/{}", "$with": {}}}}})",
                                widget, parameters));
    // Holds nothing for a widget without a wheel, as in the achievement tests.
    wheel = screen->GetInChildren<UISpinController>();
    RunFrames(2);
  }

  [[nodiscard]] Node& Find(std::string_view path) const { return *screen->FindDeep(path); }

  [[nodiscard]] UISpinItem* SlotUnderCursor() const {
    const Node& cursor = Find("cursor");
    return std::ranges::max(wheel->SpinItems(), {}, [&](const UISpinItem* slot) {
      // The slot at the cursor is the one whose icon lies furthest along the cursor's own up
      // direction. Measured this way, it does not matter whether the wheel or the cursor turns.
      return glm::dot(slot->GetNode().FindDeep("icon")->Position() - cursor.Position(), cursor.Up());
    });
  }

  Ref<Node> screen;
  Ref<UISpinController> wheel;
};

TEST_F(ConfigurableWidgets, TheCursorRestsOnThePrizeSpinAfterSpin) {
  for (const char* parameters : {R"({"spinCursor": false})", R"({"spinCursor": true})"}) {
    Open("spin_wheel", parameters);
    // Each spin starts from where the last one stopped, so the order mixes steps forwards and
    // backwards.
    for (const int index : {1, 4, 2, 0, 5}) {
      wheel->Spin(*wheel->SpinItems()[index]);
      RunSeconds(kTurnSeconds);
      EXPECT_EQ(SlotUnderCursor(), wheel->SpinItems()[index].Get()) << parameters << index;
    }
  }
}

TEST_F(ConfigurableWidgets, APaidSpinOpensAPremiumPeriodThatCostsAndPaysMore) {
  // The comparison yields 1 or 0, so only the prize of 50 can be drawn and the sums below are
  // fixed.
  for (SpinItemConfig& item : SpinSetting::Ins()->spins.front().spinItems) item.ratio = item.reward.amount == 50;
  Open("spin_wheel");
  EXPECT_EQ(TextOf(Find("Odds").Child(5), "percentText"), "05.00%");
  // There is no cash yet, so the tap must not start a turn.
  Tap(Find("spinButton"));
  EXPECT_FALSE(wheel->IsSpinning());

  AddCash(1000);
  Tap(Find("spinButton"));
  RunSeconds(kTurnSeconds);
  EXPECT_EQ(Cash(), 1000 - 100 + 50);
  // The paid spin has opened the premium period: the sixth slot shows three times its usual 600,
  // and the next spin costs 250 and pays 150 in place of 100 and 50.
  EXPECT_EQ(TextOf(Find("Slot6"), "amountText"), "1,800");
  Tap(Find("spinButton"));
  RunSeconds(kTurnSeconds);
  EXPECT_EQ(Cash(), 950 - 250 + 150);

  // A day later the period is over, and the texts go back without a tap or a new opening.
  PerRun<VirtualClock>().start.ticks += TimeSpan::kTicksPerDay;
  RunSeconds(2);
  EXPECT_EQ(TextOf(Find("Slot6"), "amountText"), "600");
}

TEST_F(ConfigurableWidgets, HidingOrQuittingInMidTurnEndsTheSpinAndRefundsIt) {
  AddCash(100);
  Open("spin_wheel");
  Tap(Find("spinButton"));
  RunSeconds(1);
  // The price of 100 is taken at the start of the turn. Hiding the widget or quitting the game
  // gives it back, and no prize is paid on top.
  EXPECT_EQ(Cash(), 0);
  screen->SetActive(false);
  screen->SetActive(true);
  RunSeconds(kTurnSeconds);
  EXPECT_EQ(Cash(), 100);
  Tap(Find("spinButton"));
  EXPECT_TRUE(wheel->IsSpinning());
  world->Quit();
  EXPECT_EQ(Cash(), 100);
}

TEST_F(ConfigurableWidgets, AfterTheFreeSpinTheWheelTurnsOnlyForAWatchedAd) {
  Open("spin_wheel", R"({"spinId": 2})");
  Callback<> onWatched;
  // Keeps the wheel's continuation instead of calling it, which stands for an ad still on screen.
  // The wheel must not turn until onWatched is called.
  wheel->onRequestAd = {this, [&](Callback<> turn) { onWatched = turn; }};
  Tap(Find("spinButton"));
  RunSeconds(kTurnSeconds);
  const double firstPrize = Cash();
  const std::int64_t nextFreeSpin = wheel->FreeTimer()->EndTime();
  EXPECT_FALSE(Find("spinButton").IsActive());

  Tap(Find("adButton"));
  EXPECT_FALSE(wheel->IsSpinning());
  EXPECT_TRUE(Find("adButton").IsActive());
  onWatched();
  RunSeconds(kTurnSeconds);
  EXPECT_EQ(Cash(), firstPrize + SlotUnderCursor()->Config()->reward.amount);
  // An ad spin leaves the wait for the next free spin as it was.
  EXPECT_EQ(wheel->FreeTimer()->EndTime(), nextFreeSpin);
}

TEST_F(ConfigurableWidgets, OnlySlotsWhosePrizeTheSettingsHoldAreDrawn) {
  SpinConfig& freeWheel = *std::ranges::find(SpinSetting::Ins()->spins, 2, &SpinConfig::id);
  // One prize is left in the settings while the wheel still has its other slots, which must not be
  // landed on.
  std::erase_if(freeWheel.spinItems, [](const SpinItemConfig& item) { return item.id != 4; });
  Open("spin_wheel", R"({"spinId": 2})");
  Tap(Find("spinButton"));
  RunSeconds(kTurnSeconds);
  EXPECT_EQ(wheel->SelectedItem(), Find("Slot4").GetInChildren<UISpinItem>());
  EXPECT_EQ(Cash(), freeWheel.spinItems.front().reward.amount);

  freeWheel.spinItems.clear();
  // Stopping the timer makes the free spin available, so the empty prize list is what keeps the
  // wheel still.
  wheel->FreeTimer()->Stop();
  wheel->Spin();
  EXPECT_FALSE(wheel->IsSpinning());
}

TEST_F(ConfigurableWidgets, AClaimedAchievementGivesWayToItsFollower) {
  Open("achievements");
  const Node& list = Find("Content");
  ASSERT_EQ(list.ChildCount(), 1);
  // A claim before the goal is reached pays nothing.
  Tap(Find("claimButton"));
  EXPECT_EQ(Cash(), 0);

  Achievement& first = *list.GetInChildren<UIAchievementItem>()->Achievement();
  // Progress beyond the goal is shown capped: 1200 reads as 1000/1000.
  first.UpdateProgress(1200);
  first.Notify();
  EXPECT_EQ(TextOf(list, "progressText"), "1000/1000");
  Tap(Find("claimButton"));
  // The follower takes the claimed item's place within a frame, so the list still has one entry.
  RunFrames(1);
  EXPECT_EQ(Cash(), 100);
  ASSERT_EQ(list.ChildCount(), 1);
  EXPECT_EQ(TextOf(list, "nameText"), "Hold 10000 cash");
  EXPECT_EQ(TextOf(list, "amountText"), "1000");
}

TEST_F(ConfigurableWidgets, AGroupButtonWorksOnceItHasItsGroup) {
  Open("achievements", R"({"showAll": false, "groupId": 2})");
  EXPECT_EQ(Find("Content").ChildCount(), 0);
  AchievementGroupItem& button = *Find("Group").Get<AchievementGroupItem>();
  std::vector<int> selected;
  button.OnSelect = {this, [&](int groupId) { selected.push_back(groupId); }};
  // Without a group the tap is ignored. After SetData it reports that group's id, so the list
  // holds a single 1.
  Tap(button.GetNode());
  button.SetData(AchievementSetting::Ins()->groups.front());
  Tap(button.GetNode());
  EXPECT_EQ(selected, std::vector{1});
}

}  // namespace
}  // namespace game
