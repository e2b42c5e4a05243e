/*
 * Builds one small widget at a time from JSON on a bare canvas and checks its labels, fills,
 * positions and active nodes after taps, balance changes or time. The fixture writes a two-item
 * catalogue and a one-timer catalogue before any test body runs. Widgets that follow saved data
 * are driven through the UserCurrency, UserInventory and UserTimer singletons rather than
 * directly. Time moves in two ways: running frames, which also updates the widgets, and shifting
 * the virtual clock, which skips ahead without a frame.
 */
#include <gmock/gmock.h>

#include "engine/content/reader.h"
#include "engine/core/date_time.h"
#include "game/data/save/user_currency.h"
#include "game/data/save/user_inventory.h"
#include "game/data/save/user_timer.h"
#include "game/data/settings/item_setting.h"
#include "game/screens/shop/ui_shop_handler.h"
#include "game/screens/tabs/scroll_rect_extensions.h"
#include "game/screens/tabs/ui_tab.h"
#include "game/screens/widgets/touch_handler.h"
#include "game/screens/widgets/ui_progress_bar.h"
#include "support/ui_test.h"

namespace game {
namespace {

class Widgets : public testing_support::UiTest {
 protected:
  // The dear item is listed first, so a list sorted by price has to change the order. The timer's
  // limit of 10800 seconds holds exactly three durations of 3600.
  Widgets() {
    WriteContent("ItemSetting", R"({"items": [{"id": 1, "name": "Dear", "price": {"currency": "Cash", "value": 1000}},
                                              {"id": 2, "name": "Cheap", "price": {"currency": "Cash", "value": 10}}]})");
    WriteContent("TimerSetting", R"({"timers": [{"id": 1, "duration": 3600, "autoActive": false, "expandable": true,
                                                 "maxDuration": 10800}]})");
  }

  // Hands back the widget itself, not the canvas around it; the JSON must be one complete object,
  // as it is pasted in as the child "/W".
  Node& SpawnOnCanvas(const std::string& json) { return Spawn(R"({"Canvas": {}, "/W": )" + json + "}").Child(0); }
  static void AddCash(double amount) { UserCurrency::Ins()->Cash()->AddValue(amount, true); }
};

// Both lookups are dereferenced unchecked, so the name must belong to a node with a Label.
const std::string& TextOf(const Node& root, std::string_view name) { return root.FindDeep(name)->Get<Label>()->Text(); }

// A damaged screen file must be named by the content check, not found out by a player's tap.
TEST_F(Widgets, ABadgeOrALocationBarWithAPartLeftOutIsRefusedWithItsField) {
  const std::string images = R"("/A": {"Image": {}}, "/B": {"Image": {}}, "/C": {"Image": {}}, "/D": {"Image": {}})";
  // Each entry is complete but for one field: the badge lacks amountTxt, and the location bar has
  // its four steps and both maps but no nodeLevel.
  const std::pair<std::string, const char*> cases[] = {
      {R"({"UIBoostItem": {"adsIcon": "."}})", "needs amountTxt"},
      {R"({"UIProgressLocation": {"nodeProgressLevel": ["A", "B", "C", "D"],
           "currentMapImg": "A", "nextMapImg": "B"}, )" +
           images + "}",
       "needs nodeLevel"},
  };
  for (const auto& [json, message] : cases) {
    EXPECT_THAT([&] { SpawnOnCanvas(json); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(message)));
  }
}

TEST_F(Widgets, AProgressBarClampsItsFillButNotItsLabel) {
  struct Case {
    bool inverse;
    float percent, fill;
    const char* label;
  };
  // The label shows the percentage as given, rounded, so 0.456 reads 46%. The fill is held between
  // 0 and 1, and an inverse bar fills the rest: 0.25 gives 0.75. At 0 an inverse bar stays empty
  // instead of filling completely.
  for (const Case& c : {Case{false, 1.5f, 1, "150%"},
                        {false, -0.2f, 0, "-20%"},
                        {false, 0.456f, 0.456f, "46%"},
                        {true, 0.25f, 0.75f, "25%"},
                        {true, 0, 0, "0%"}}) {
    // Doubled braces are literal ones for fmt; only the single pair takes the value of `inverse`.
    const Node& bar = SpawnOnCanvas(
        fmt::format(R"({{"$extends": "UI/kit/parts#progressBar", "UIProgressBar": {{"inverse": {}}}}})", c.inverse));
    bar.Get<UIProgressBar>()->SetPercent(c.percent);
    EXPECT_EQ(bar.Find("Fill")->Get<Image>()->FillAmount(), c.fill);
    EXPECT_EQ(TextOf(bar, "Text"), c.label);
  }
}

TEST_F(Widgets, ABalanceIsFollowedOnlyWhileItIsShown) {
  Node& counter = SpawnOnCanvas(R"({"$extends": "UI/kit/parts#cashCounter"})");
  AddCash(1200);
  EXPECT_EQ(TextOf(counter, "Text"), "1,200");
  counter.SetActive(false);
  // While hidden, the counter keeps its old text. It reads the balance afresh when shown, which
  // gives 1,205.
  AddCash(5);
  EXPECT_EQ(TextOf(counter, "Text"), "1,200");
  counter.SetActive(true);
  EXPECT_EQ(TextOf(counter, "Text"), "1,205");
}

TEST_F(Widgets, AnExpandableTimerStartsWhileOneMoreDurationFits) {
  const Node& widget = SpawnOnCanvas(R"({"TickTimer": {}, "Button": {}, "/Time": {"Label": {}}, "/Done": {"Label": {}},
      "UITimer": {"timerId": 1, "timeText": "Time", "finishedText": "Done", "startButton": "."}})");
  // Two taps stack two durations, 7200 seconds. After the jump of 100 and one second of frames,
  // 7099 are left, which is 01:58:19.
  Tap(widget);
  Tap(widget);
  PerRun<VirtualClock>().start = PerRun<VirtualClock>().start + TimeSpan::FromSeconds(100);
  RunSeconds(1);
  EXPECT_EQ(TextOf(widget, "Time"), "01:58:19s");
  // 7099 + 3600 = 10699 still fits under 10800, so the third tap is taken. A fourth duration would
  // not fit, and the button goes dead.
  Tap(widget);
  RunSeconds(1);
  EXPECT_FALSE(widget.Get<Button>()->interactable);
  EXPECT_FALSE(widget.Find("Done")->IsActive());

  // Three hours is 10800 seconds, more than the 10699 left, so the timer runs out. It does not
  // start again by itself.
  PerRun<VirtualClock>().start = PerRun<VirtualClock>().start + TimeSpan::FromHours(3);
  RunSeconds(1.1f);
  EXPECT_TRUE(widget.Find("Done")->IsActive());
  EXPECT_FALSE(UserTimer::Ins()->FindOrCreate(1)->Started());
}

TEST_F(Widgets, AnInventoryKeepsItsRowsWhileOnlyAmountsChange) {
  UserInventory::Ins()->AddItem(1, 2);
  const Node& list = *SpawnOnCanvas(R"({"/List": {"UIInventory": {"itemTemplate": "Row"}},
      "/Row": {"active": false, "UIInventoryItem": {"icon": ".", "nameText": ".", "amountText": "Amount"},
               "Image": {}, "Label": {}, "/Amount": {"Label": {}}}})")
                          .Find("List");
  // A Ref turns false once its node is destroyed, so it tells a row that was kept from one rebuilt
  // in its place.
  const Ref<Node> row = &list.Child(0);
  UserInventory::Ins()->AddItem(1, 3);
  // The change is announced and given a frame, so that a list that rebuilds its rows late would be
  // caught as well.
  UserInventory::Ins()->Notify({"1"});
  RunFrames(1);
  ASSERT_TRUE(row);
  EXPECT_EQ(TextOf(*row, "Amount"), "5");
}

TEST_F(Widgets, AShineSweepsInItsOwnSpaceAndStopsWhenHidden) {
  Node& widget = SpawnOnCanvas(R"({"Box": {"pos": [400, 0], "size": 200}, "GlimmerUI": {"glimmer": "Shine"},
                                   "/Shine": {"Box": {}}})");
  const Box& shine = *widget.Find("Shine")->Get<Box>();
  RunSeconds(1.95f);
  // The widget sits at x = 400, but the shine's position is relative to it: about 145, not 545.
  EXPECT_NEAR(shine.AnchoredPosition().x, 145, 5);
  // Hiding in mid-sweep must put the shine back at its start. After 1.2 seconds it is still
  // waiting there, at -150, so the old sweep did not carry on.
  widget.SetActive(false);
  widget.SetActive(true);
  RunSeconds(1.2f);
  EXPECT_EQ(shine.AnchoredPosition().x, -150);
}

TEST_F(Widgets, ATouchOnTheTargetIsAClickUnlessItMoves) {
  Spawn(R"({"Camera": {}, "position": [0, 0, -10]})");
  SpawnOnCanvas(R"({"Button": {}, "Box": {"pos": [0, -100]}})");
  TouchHandler& handler = *Spawn(R"({"TouchHandler": {}, "SphereCollider": {"radius": 1},
      "/Child": {"position": [2, 0, 0], "SphereCollider": {"radius": 1}}})")
                               .Get<TouchHandler>();
  std::string heard;
  const auto note = [&](char letter) {
    // The letter is captured by value because it is a parameter of this lambda, gone by the time a
    // touch arrives; `heard` outlives the handlers' use.
    return Callback<const TouchHandler::TouchData&>{this, [&heard, letter](const auto&) { heard += letter; }};
  };
  handler.onTouchBegan += note('b');
  handler.onTouchMoved += note('m');
  handler.onTouchEnded += note('e');
  handler.onClick += note('c');
  RunFrames(2);

  Finger(TouchPhase::Began, {0, 0});
  Finger(TouchPhase::Moved, {50, 0});
  Finger(TouchPhase::Moved, {0, 0});
  Finger(TouchPhase::Ended, {0, 0});
  for (const Vec2 point : {Vec2(0, 0), Vec2(0, -100), Vec2(330, 0), Vec2(0, 800)}) TapAt(point);
  // "bme" is the dragged touch: it ends where it began, yet having moved it is no click. "bec" is
  // the tap at the centre. The three other taps, one of them on the button at (0, -100), are not
  // heard.
  EXPECT_EQ(heard, "bmebec");
}

TEST_F(Widgets, TabsOpenOnTheFirstAndKeepThePlayersChoice) {
  Node& root =
      SpawnOnCanvas(R"({"/Tabs": {"active": false, "UITab": {"tabLabelTemplate": "L", "tabContentTemplate": "C"}},
      "/L": {"active": false, "Box": {"size": 120, "anchor": "TopLeft", "pivot": "TopLeft"}, "Button": {}, "Image": {},
             "Label": {}, "UITabLabel": {"label": "."}},
      "/C": {"active": false, "UITabContent": {}}})")
          .Child(0);
  UITab& tabs = *root.Get<UITab>();
  // The tabs are added while their node is inactive, and the first one opens only once it is
  // activated.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(tabs.AddTab("Tab", {}, false), i);
  root.SetActive(true);
  EXPECT_TRUE(tabs.GetTabContent(0)->GetNode().IsActive());
  // The third label stands after two of width 120.
  EXPECT_EQ(tabs.GetTabLabel(2)->GetNode().Get<Box>()->AnchoredPosition().x, 240);

  Tap(tabs.GetTabLabel(2)->GetNode());
  // The valid indices are 0 to 2, so this changes nothing and tab 2 stays chosen, also through the
  // hiding and showing that follow.
  tabs.ForceSelectTab(3);
  root.SetActive(false);
  root.SetActive(true);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(tabs.GetTabLabel(i)->IsSelected(), i == 2);
    EXPECT_EQ(tabs.GetTabContent(i)->GetNode().IsActive(), i == 2);
  }
}

TEST_F(Widgets, ScrollingToAChildCentresItBehindThePadding) {
  const Node& list = SpawnOnCanvas(R"({"$extends": "UI/kit/parts#scrollRow", "Box": {}, "/Viewport/Content":
      {"/A": {"Box": {}}, "/B": {"Box": {}}, "/C": {"Box": {}}, "/D": {"Box": {}}}})");
  ScrollRectExtensions::ScrollTo(*list.Get<ScrollView>(), "C", 0.3f);
  // A little longer than the scroll of 0.3 seconds, so the final position is measured.
  RunSeconds(0.4f);
  EXPECT_EQ(list.FindDeep("C")->Position().x, 20);
}

TEST_F(Widgets, AShopListSortsByPriceAndItsEntriesFollowTheBalance) {
  Node& root = SpawnOnCanvas(R"({"/List": {"SkinShopHandler": {}},
      "/Entry": {"ShopItem": {"price": "Price", "buyButton": ".", "selectBorder": "Border"}, "Button": {},
                 "/Price": {"$extends": "UI/kit/parts#price"}, "/Border": {}}})");
  UIShopHandler& list = *root.GetInChildren<UIShopHandler>();
  // The cheap entry is copied from the dear one and comes after it. Both get their data only once
  // they are in the list.
  ShopItem& dear = Instantiate(*root.Find("Entry")->Get<ShopItem>(), &list.GetNode());
  ShopItem& cheap = Instantiate(dear, &list.GetNode());
  dear.SetData(*ItemSetting::Ins()->Find(1));
  cheap.SetData(*ItemSetting::Ins()->Find(2));
  // The list sorts when it is activated, so it is switched off and on after the data is set.
  root.SetActive(false);
  root.SetActive(true);
  EXPECT_EQ(cheap.GetNode().SiblingIndex(), 0);

  // One short of the price of 1000, then exactly the price, which is enough.
  AddCash(999);
  EXPECT_FALSE(dear.GetNode().Get<Button>()->interactable);
  AddCash(1);
  EXPECT_TRUE(dear.GetNode().Get<Button>()->interactable);

  // The result tells whether the choice changed: choosing the same entry again gives false, and
  // choosing another takes the border off the first.
  EXPECT_TRUE(list.OnItemSelected(dear));
  EXPECT_FALSE(list.OnItemSelected(dear));
  EXPECT_TRUE(list.OnItemSelected(cheap));
  EXPECT_FALSE(dear.GetNode().Find("Border")->IsActive());
}

}  // namespace
}  // namespace game
