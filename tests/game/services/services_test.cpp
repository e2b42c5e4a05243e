/*
 * Checks what the game's services send out and what they write to the log. A typical test launches
 * the services, acts, lets virtual time pass because some answers arrive only in later frames, and
 * then reads the recorded calls. Each call is one line of text that opens with the service
 * addressed, as in "backend: subscribe Generic", so tests count and compare by prefix. Conditions
 * such as an unavailable backend are set before the launch that should meet them. Reminders are
 * read back from the file that holds the plan.
 */
#include "support/services_test.h"

#include <gmock/gmock.h>

#include "engine/storage/preferences.h"
#include "game/data/settings/global_setting.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/analytics/tracking_manager.h"
#include "game/services/attribution/adjust_tracking.h"
#include "game/services/backend/firebase_manager.h"
#include "game/services/backend/remote_config_manager.h"
#include "game/services/connectivity/game_rating.h"
#include "game/services/connectivity/internet_conntection_watcher.h"
#include "game/services/notifications/push_notification_manager.h"
#include "game/services/social/fb_manager.h"
#include "sdk/app_info.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Adds the helpers that only these tests need. Launching, running frames, the log and the record
// of calls come from the base fixture.
class Services : public testing_support::ServicesTest {
 protected:
  static TrackingManager& Tracking() { return *TrackingManager::Ins(); }

  // The planned reminders, as "day hour:minute".
  [[nodiscard]] std::vector<std::string> Plan() const {
    // For a due word laid out like 2030-01-07T08:00 the day begins at index 8 and the time at 8 +
    // 3 = 11, which gives "07 08:00".
    constexpr std::size_t kDayOffset = 8;
    std::vector<std::string> moments;
    std::ifstream file(data.path / "reminders.txt");
    // The two words are read first and the rest of the line, spaces included, becomes the text.
    // The loop ends at the first failed read, so a file that does not exist gives an empty list,
    // just like a plan without reminders.
    for (std::string id, due, text; std::getline(file >> id >> due, text);) {
      moments.push_back(due.substr(kDayOffset, 2) + " " + due.substr(kDayOffset + 3, 5));
    }
    return moments;
  }
  // Moves the start of the clock by the gap between the wanted and the present time of day, so the
  // date stays the same. At 18:00 a call with 7.5 moves it back by 10.5 hours.
  static void SetTimeOfDay(double hours) {
    VirtualClock& clock = PerRun<VirtualClock>();
    clock.start = clock.start + (TimeSpan::FromHours(hours) - DateTime::Now().TimeOfDay());
  }
};

// Follows one whole run from launch to quit.
TEST_F(Services, StartInOrderEachOnceAndLogNoSecret) {
  Launch();
  // These three calls put a player's ID and an ad report into the run, so that the search for
  // secrets below has something to find if one leaks.
  Tracking().sendTrackingAdsBannerNoFill();
  FBManager::Ins()->GetFBProfiePicWithID("user-77", {});
  FBManager::Ins()->LoadFriendImgFromID("user-77", {});
  RunSeconds(1);
  // The run must end before the calls are read, as the expected list reaches to the end of the
  // game.
  world->Quit();

  const std::vector<std::string> expected{"backend: check dependencies",
                                          "notifications: clear all",
                                          "game analytics: progression Start game",
                                          "social: initialize",
                                          "attribution: launch",
                                          "engine analytics: event package_name package_name=org.example.matchstick",
                                          "primary ads: initialize RewardedVideo Interstitial Banner",
                                          "secondary ads: initialize",
                                          "social: event Start Game",
                                          "host: InitAds",
                                          "backend: property store=gplay",
                                          "backend: fetch remote values, cache 6 h",
                                          "backend: subscribe Generic",
                                          "attribution: set push token",
                                          "game analytics: progression Complete game",
                                          "social: event End Game"};
  const std::vector<std::string> calls = Calls();
  auto position = calls.begin();
  // The search resumes at the last match, so the expected calls must appear in this order, while
  // other calls may lie between them. Only the beginning of a line is compared, which leaves room
  // for further parameters.
  for (const std::string& call : expected) {
    position = std::find_if(position, calls.end(), [&](const std::string& line) { return line.starts_with(call); });
    ASSERT_NE(position, calls.end()) << call;
  }
  // The ordered search would accept repeats, so the calls that must happen once are counted
  // separately.
  EXPECT_EQ(CountCalls("social: initialize"), 1);
  EXPECT_EQ(CountCalls("social: event Start Game"), 1);

  const std::string& deviceId = Service<sdk::AppInfo>().deviceIdentifier;
  // Each secret is looked for as a substring in both the calls and the log. The fragment "-key"
  // stands for every text that contains it.
  for (const std::string& secret : {deviceId, GlobalSetting::Ins()->adjustKey, std::string("-key"),
                                    std::string("registration-token"), std::string("user-77")}) {
    EXPECT_THAT(calls, testing::Each(Not(HasSubstr(secret))));
    EXPECT_FALSE(Logged(secret)) << secret;
  }
}

// ElementsAre demands the exact lines in the exact order, so an extra, missing or reordered report
// fails as well as a misspelt one.
TEST_F(Services, ReportsReachTheirTrackersWithExactNamesAndParameters) {
  // Its first use sends a probe.
  InternetConntectionWatcher::Ins();
  Launch();
  EXPECT_THAT(CallsDuring([] {
                // The parts are joined with exclamation marks for the game analytics.
                Tracking().SendTracking({"7", "Level", "Start"});
              }),
              ElementsAre("game analytics: progression Start 7!Level!Start"));
  // The same event keeps its spelling for two trackers, while the backend gets it in lower case
  // with an underscore: "Level Fail" becomes level_fail.
  EXPECT_THAT(CallsDuring([] { Tracking().sendTracking("Level Fail", 2); }),
              ElementsAre("game analytics: design Level Fail 2", "social: event Level Fail 2",
                          "backend: event level_fail value=2"));
  EXPECT_THAT(CallsDuring([] { Tracking().sendTrackingAdsRewardedNoFill(); }),
              ElementsAre("game analytics: progression Start No_Ads!Reward",
                          "social: event interstitial_no_fill ad_sdk= placement= level=0",
                          "backend: event interstitial_no_fill level=0 ad_sdk= placement= session_id=(hidden)"));
  // One interstitial sets off an earned currency report to four trackers before the reports about
  // the ad itself.
  EXPECT_THAT(CallsDuring([] { AdsManager::Ins()->ShowInterstitial(true); }),
              ElementsAre("primary ads: show interstitial",
                          "game analytics: progression Start 0!Source!Ads!Intersitial!Inter!1",
                          "social: event Currency Earned name=inter value=1",
                          "backend: event currency_earn value=1 currency_name=inter",
                          "engine analytics: item Acquired context=_0 amount=1 id=intersitial type=ads level=0",
                          "game analytics: progression Start Ads!Inter_Ads",
                          "social: event ad_shown_interstitial ad_sdk=ironsrc placement=",
                          "backend: event ad_shown_interstitial ad_sdk=ironsrc placement=",
                          "engine analytics: ad Complete rewarded=false network=Primary placement="));
  EXPECT_THAT(CallsDuring([] { AdsManager::Ins()->ShowRewardedAds({}); }),
              ElementsAre("primary ads: show rewarded", "social: event rewarded_shown ad_sdk=IRONSRC placement=",
                          "backend: event rewarded_shown ad_sdk=IRONSRC placement= ad_item=",
                          "engine analytics: ad Start rewarded=true network=Own placement="));
  EXPECT_THAT(CallsDuring(GameRating::Show), ElementsAre("web: open market://details?id=org.example.matchstick"));
}

// The trackers get different parts of one report. The cave, for example, reaches only the social
// tracker, and a lost match sends nothing to the engine analytics.
TEST_F(Services, LevelMatchAndPurchaseReportsKeepTheirNamesAndParameters) {
  Launch();
  EXPECT_THAT(CallsDuring([] { Tracking().sendTrackingLevelComplete(4, "cave"); }),
              ElementsAre("game analytics: progression Start 4!Level!Complete",
                          "social: event fb_mobile_level_achieved fb_level=4 fb_content_id=cave",
                          "backend: event level_up character=main level=4", "engine analytics: level Complete 4"));
  EXPECT_THAT(CallsDuring([] { Tracking().sendTrackingMatchStatus(2, "Lost"); }),
              ElementsAre("game analytics: progression Start 2!Battle!Lost",
                          "social: event fb_mobile_level_achieved fb_level=2",
                          "backend: event level_end character=main level=2"));
  // The amount 2.5 is exact in binary, so its text has no rounding digits. The engine analytics
  // get the names in lower case and the place joined to the level, as shop_3.
  EXPECT_THAT(CallsDuring([] { Tracking().sendTrackingCurrencySpent("Cash", 2.5f, "Skin", "Red", 3, "Shop"); }),
              ElementsAre("game analytics: progression Start 3!Sink!Skin!Red!Cash!2.5",
                          "social: event Currency Spent name=(singleton) TrackingManager value=2.5",
                          "backend: event currency_spend value=2.5 currency_name=Cash",
                          "engine analytics: item Spent context=shop_3 amount=2.5 id=red type=skin level=3"));
  // The first argument becomes the beginning of the backend's event name, here sdk_ad_impression.
  EXPECT_THAT(CallsDuring([] { Tracking().sendTrackingAdImpression("sdk", "m", "s", "t", "c", "USD", "1"); }),
              ElementsAre("game analytics: progression Start 0!AdImp!m!s!t!c!USD!1",
                          "backend: event sdk_ad_impression medium=m source=s content_type=t content=c currency=USD "
                          "value=1"));
  // The receipt and the signature are passed in but must not show up in any recorded call.
  EXPECT_THAT(CallsDuring([] { Tracking().sendTrackingPurchased("gems", 0.99f, "USD", "receipt", "signature"); }),
              ElementsAre("engine analytics: transaction gems 0.99 USD"));
}

// No launch comes first, so the log holds nothing but these four reports. Fields left unset are
// omitted, except for the retry flag, which prints as False, and the missing deeplink, which has
// its own message. Device and install identifiers print as (hidden).
TEST_F(Services, MessagesAndAttributionReportsLogOnlyTheFieldsThatTheyHave) {
  FirebaseManager::Ins()->OnMessageReceived({.from = "news", .data = {{"gift", "3"}}});
  AdjustTracking::EventFailureCallback({.adid = "device-7", .eventToken = "abc"});
  AdjustTracking::DeferredDeeplinkCallback({});
  AdjustTracking::AttributionChangedCallback(
      {.trackerName = "Organic", .trackerToken = "install-9", .adid = "device-7"});
  EXPECT_THAT(log, ElementsAre("Received a new message", "from: news", "data:", "  gift: 3", "Event tracking failed!",
                               "Adid: (hidden)", "EventToken: abc", "WillRetry: False", "Deferred deeplink reported!",
                               "Deeplink URL is null!", "Attribution changed!", "Tracker name: Organic",
                               "Tracker token: (hidden)", "ADID: (hidden)"));
}

TEST_F(Services, EarlyEventsWaitForTheirTrackerAndAStrangerDoesNotBlockThem) {
  using Type = TrackingManager::TRACKING_TYPE;
  LaunchServices();
  // The stranger is queued ahead of the others, so a queue that stopped at its first undeliverable
  // entry would hold back everything after it.
  Tracking().AddScheduledTracking({Type::NORMAL, "stranger"});
  Tracking().AddScheduledTracking({Type::FIREBASE, "Held Back", "1"});
  Tracking().sendTracking("first");
  Tracking().sendTracking("second");
  RunSeconds(1);
  std::vector<std::string> events = Calls();
  // Filtering keeps the order of the remaining calls, so the comparison also proves that waiting
  // events leave in the order in which they came.
  std::erase_if(events, [](const std::string& call) { return !call.starts_with("social: event"); });
  EXPECT_THAT(events, ElementsAre("social: event Start Game", "social: event first", "social: event second"));
  // A total of one means that "first" and "second", sent without a value, did not reach the
  // backend.
  EXPECT_EQ(CountCalls("backend: event"), 1);
  EXPECT_EQ(CountCalls("backend: event held_back value=1"), 1);
}

TEST_F(Services, AnUnavailableBackendStaysOffForTheRun) {
  // Must be set before the launch, since the dependency check is part of it.
  Outside().backendStatus = sdk::Backend::Status::UnavailableOutdated;
  Launch();
  Tracking().sendTrackingAdsBanner();
  EXPECT_TRUE(Logged("Could not resolve all Firebase dependencies: UnavailableOutdated"));
  // The single call is the check itself; neither the launch nor the banner report adds another.
  EXPECT_EQ(CountCalls("backend:"), 1);
  EXPECT_EQ(AdsManager::AD_INTERSTITIAL_FREE(), -1);
}

TEST_F(Services, FetchedValuesOutlastFailedFetchesAndNonsenseReadsAsTheDefault) {
  Launch();
  Relaunch();
  // The first launch still fetches with the default status. Only the launch after the restart is
  // throttled, so the 3 read below must come from values kept since then.
  Outside().fetchStatus = sdk::RemoteValues::FetchStatus::Throttled;
  Preferences::SetString("force_update", "true");
  Preferences::SetString("latest_version", "99");
  Launch();
  EXPECT_TRUE(Logged("Fetch throttled until 2030-01-07 18:00"));
  EXPECT_TRUE(Logged("KIVO - ValidateForceUpdate FAILED"));
  EXPECT_EQ(AdsManager::AD_INTERSTITIAL_FREE(), 3);

  // 3.5 is not a whole number and 99999999999 exceeds 2147483647, the largest 32-bit int. Such
  // values must give the default of 15 and not a truncated number.
  for (const char* nonsense : {"", "3.5", "99999999999"}) {
    Preferences::SetString("free_inter_time", nonsense);
    EXPECT_EQ(AdsManager::AD_INTERSTITIAL_INTERVAL(), 15);
  }
  // An unknown name throws, unlike a known name with an unreadable value.
  EXPECT_THROW(std::ignore = RemoteConfigManager::Ins()->GetConfig("unknown"), std::out_of_range);
}

TEST_F(Services, APausePlansFourteenRemindersAndAResumeCancelsThem) {
  struct Row {
    double pausedAt;
    std::vector<std::string> firstThree;
  };
  LaunchServices();
  // The spacing depends on the hour of the pause: after 7:30 the first gaps are 12 and 24 hours,
  // in the other rows 12 and 12. That is why three entries are compared and not just the first.
  for (const Row& row : {Row{7.5, {"07 08:00", "07 20:00", "08 20:00"}}, Row{8, {"07 20:00", "08 08:00", "08 20:00"}},
                         Row{21.5, {"07 21:30", "08 09:30", "08 21:30"}}}) {
    // The hour is set before the pause because the plan is made at that moment.
    SetTimeOfDay(row.pausedAt);
    world->SetPaused(true);
    std::vector<std::string> plan = Plan();
    EXPECT_EQ(plan.size(), 14u);
    // The size is checked before the cut. A plan that is too short would be padded with empty
    // strings and fail the comparison instead of reading out of range.
    plan.resize(3);
    EXPECT_EQ(plan, row.firstThree);
    world->SetPaused(false);
    EXPECT_THAT(Plan(), testing::IsEmpty());
  }
  // Quitting plans the reminders too, without a pause before it.
  world->Quit();
  EXPECT_EQ(Plan().size(), 14u);
}

TEST_F(Services, CustomRemindersAreSpacedAndKeptOutOfTheNight) {
  LaunchServices();
  // The delay is in minutes, so 6 * 60 keeps reminders six hours apart.
  GlobalSetting::Ins()->pushNotiConfig.ingameDelay = 6 * 60;
  // Added out of order on purpose: the plan must not depend on the order of the calls.
  for (const double hours : {3, 1, 2})
    PushNotificationManager::Ins()->addScheduleNotify(TimeSpan::FromHours(hours), "", "", "");
  world->SetPaused(true);
  std::vector<std::string> plan = Plan();
  plan.resize(3);
  // From 13:00 the six hours lead to 19:00 and then to 01:00, which lies in the night and moves to
  // 08:00.
  EXPECT_THAT(plan, ElementsAre("07 13:00", "07 19:00", "08 08:00"));
}

TEST_F(Services, WithoutReminderTextsNothingIsPlanned) {
  LaunchServices();
  // Cleared after the launch but before the quit, which is when the plan is made.
  GlobalSetting::Ins()->pushNotiConfig.contents.clear();
  world->Quit();
  EXPECT_THAT(Plan(), testing::IsEmpty());
}

TEST_F(Services, TheLoginButtonGoesOnceSomebodyHasLoggedIn) {
  Node& manager = Spawn(R"({"Canvas": {}, "FBManager": {"fbButton": "Login"}, "/Login": {"Button": {}}})");
  Launch();
  // The refusal comes first, because the button must survive it to be tapped again. Both taps ask
  // for a login, but only the accepted one is followed by a request, hence the counts of 2 and 1.
  for (const bool accepts : {false, true}) {
    Outside().playerAcceptsLogin = accepts;
    Tap(manager.Child(0));
    RunSeconds(1);
    EXPECT_EQ(manager.Child(0).IsActive(), !accepts);
  }
  EXPECT_EQ(CountCalls("social: log in public_profile email"), 2);
  EXPECT_EQ(CountCalls("social: request"), 1);
}

TEST_F(Services, AnyCheckPostponesTheNextProbe) {
  InternetConntectionWatcher& watcher = *InternetConntectionWatcher::Ins();
  // Until the first probe is answered the watcher reports no connection.
  EXPECT_FALSE(watcher.HasInternet());
  RunFrames(2, 100);
  EXPECT_TRUE(watcher.HasInternet());
  // This check sends nothing itself but restarts the wait, so the same stretch of frames that
  // follows brings no second probe. The stretch after that does.
  watcher.CheckInternetImmediatelyNoPing({});
  RunFrames(2, 100);
  EXPECT_EQ(CountCalls("web: get"), 1);
  RunFrames(2, 100);
  EXPECT_EQ(CountCalls("web: get"), 2);

  // The connection drops while the page is on its way.
  std::optional<bool> answer;
  watcher.CheckInternetImmediately({this, [&](bool hasInternet) { answer = hasInternet; }});
  Outside().isOnline = false;
  RunSeconds(1);
  EXPECT_EQ(answer, false);
}

TEST_F(Services, TheLogOfCallsStaysSmall) {
  // 2000 events of 500 characters make a million characters, over three times the limit, so old
  // lines have to go while the newest must stay.
  for (int event = 0; event < 2000; ++event) Tracking().SendTracking({std::string(500, 'x')});
  Tracking().SendTracking({"last"});
  EXPECT_LT(std::filesystem::file_size(data.path / "services.log"), 300'000u);
  EXPECT_EQ(Calls().back(), "game analytics: progression Start last");
}

}  // namespace
}  // namespace game
