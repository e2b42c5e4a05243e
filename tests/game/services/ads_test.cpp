#include <gmock/gmock.h>

#include "engine/audio/audio.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "game/services/ads/ads_admob_native.h"
#include "game/services/ads/ads_display_obj.h"
#include "game/services/ads/ads_manager.h"
#include "sdk/ad_networks.h"
#include "sdk/app_info.h"
#include "support/services_test.h"

namespace game {
namespace {

using sdk::AdOutcome;
using testing::ElementsAre;

// Neither 0 nor 1: after an ad, the scale from before has to come back, not simply normal speed.
constexpr float kSlowMotion = 0.2f;
// Longer than any stand-in ad stays on screen.
constexpr float kWholeAd = 5;

// A primary network whose reports come when the test makes them, in any order.
class ScriptedPrimaryNetwork final : public sdk::PrimaryAdNetwork {
 public:
  void Initialize(std::string_view /*appKey*/, const std::vector<AdUnit>& /*units*/) override {}
  void ValidateIntegration() override {}
  void EnableDebugOutput() override {}
  void SetApplicationPaused(bool /*isPaused*/) override {}
  // The reports are kept so that a test can call them by hand. They are empty until Launch has
  // made the manager subscribe.
  void Subscribe(InterstitialReports reports) override { interstitial = std::move(reports); }
  void LoadInterstitial() override {}
  // With an ad always on offer, the manager has no reason to turn to the secondary network.
  [[nodiscard]] bool IsInterstitialReady() const override { return true; }
  void ShowInterstitial() override {}
  void Subscribe(RewardedReports reports) override { rewarded = std::move(reports); }
  [[nodiscard]] bool IsRewardedVideoAvailable() const override { return true; }
  void ShowRewardedVideo() override {}
  void Subscribe(BannerReports /*reports*/) override {}
  void LoadBanner(sdk::BannerPosition /*position*/) override {}
  void DisplayBanner() override {}
  void HideBanner() override {}

  InterstitialReports interstitial;
  RewardedReports rewarded;
};

class Ads : public testing_support::ServicesTest {
 protected:
  static AdsManager& Manager() { return *AdsManager::Ins(); }
  static Node* OnScreen(std::string_view path) { return Scene::Top().Find(path); }
  // Both parts must hold. A game with only its time or only its sound stopped is neither frozen
  // here nor restored in Note.
  static bool IsFrozen() { return Time::Scale() == 0 && PerRun<Audio>().IsPaused(); }

  // Hides the base version on purpose; tests that don't need the slow motion call
  // ServicesTest::Launch directly.
  void Launch() {
    ServicesTest::Launch();
    Time::SetScale(kSlowMotion);
  }

  // Each answer also tells whether the game was running as before when it came.
  void Note(std::string answer) {
    const bool isRestored = Time::Scale() == kSlowMotion && !PerRun<Audio>().IsPaused();
    answers.push_back(isRestored ? std::move(answer) : answer + " while frozen");
  }
  // An answer reads like "paid NONE" or "unpaid NO_FILL": whether the reward was given, then the
  // name of the error.
  void AskForRewarded() {
    Manager().ShowRewardedAds(
        {this, [this](bool isRewarded, AdError error) { Note((isRewarded ? "paid " : "unpaid ") + EnumName(error)); }});
  }
  // An interstitial reports only that it is over, so a shown and a failed one give the same
  // answer. Pass false for `force` to make the capping rules count.
  void AskForInterstitial(bool force = true) {
    Manager().ShowInterstitial(force, {this, [this] { Note("over"); }});
  }

  AdsAdmobNative& NewPanel() {
    return *Spawn(R"({"Canvas": {}, "/Panel": {"$extends": "UI/Ads/_native_panel"}})").Child(0).Get<AdsAdmobNative>();
  }

  std::vector<std::string> answers;
};

TEST_F(Ads, EachBehaviourOfEitherNetworkGivesOneAnswerWithTheGameRestored) {
  struct Row {
    bool isOnline;
    AdOutcome outcome;
    std::string_view answer;
    bool shows;
  };
  for (const bool usesPrimary : {true, false}) {
    for (const Row& row : {Row{true, AdOutcome::Reward, "paid NONE", true},
                           {true, AdOutcome::Skip, "unpaid NONE", true},
                           {true, AdOutcome::LateReward, "unpaid NONE", true},
                           {true, AdOutcome::Fail, "unpaid SHOW_FAIL", false},
                           {true, AdOutcome::NoFill, "unpaid NO_FILL", false},
                           {false, AdOutcome::Reward, "unpaid NO_INTERNET", false}}) {
      SCOPED_TRACE(fmt::format("{} primary={}", row.answer, usesPrimary));
      // Each row gets a fresh start, so no ad or pending report is carried over from the row
      // before.
      Relaunch();
      Launch();
      answers.clear();
      // Assigning the whole struct resets what is not named. Without ads in the primary network,
      // the manager has to fall back on the secondary one.
      Outside() = {.isOnline = row.isOnline, .adOutcome = row.outcome, .primaryNetworkHasAds = usesPrimary};
      for (const bool isRewarded : {true, false}) {
        isRewarded ? AskForRewarded() : AskForInterstitial();
        RunFrames(3);
        // A few frames are enough for an ad to open. Rows that show nothing must not freeze the
        // game even briefly.
        EXPECT_EQ(IsFrozen(), row.shows);
        RunSeconds(kWholeAd);
      }
      // One answer for the rewarded ad and one for the interstitial; a late or doubled report
      // would add a third, and an early one would carry "while frozen".
      EXPECT_THAT(answers, ElementsAre(row.answer, "over"));
      // The bool counts as 1 or 0: the event is sent once for a paid ad and otherwise not at all.
      EXPECT_EQ(CountCalls("backend: event rewarded_reward"), row.answer == "paid NONE");
      EXPECT_EQ(CountCalls(usesPrimary ? "secondary ads: show" : "primary ads: show"), 0);

      // Whatever happened, a skipped ad does not pay and the next one does.
      answers.clear();
      for (const AdOutcome next : {AdOutcome::Skip, AdOutcome::Reward}) {
        // The connection is left at its default here, which brings it back after the offline row.
        Outside() = {.adOutcome = next, .primaryNetworkHasAds = usesPrimary};
        AskForRewarded();
        RunSeconds(kWholeAd);
      }
      EXPECT_THAT(answers, ElementsAre("unpaid NONE", "paid NONE"));
    }
  }
}

TEST_F(Ads, RequestsDuringARewardedAdNeitherAnswerItNorEndItsFreeze) {
  Launch();
  Outside().adOutcome = AdOutcome::Skip;
  AskForRewarded();
  RunSeconds(0.2f);
  // Two rewarded requests end in one "unpaid NONE", given when the running ad closes. The
  // interstitials are answered at once, while the game is still frozen by that ad.
  AskForRewarded();
  AskForInterstitial();
  RunSeconds(0.2f);
  // The no-fill shortcut takes another way out, and must not lift the freeze either.
  Manager().isTestNoFill = true;
  AskForInterstitial();
  EXPECT_TRUE(IsFrozen());
  RunSeconds(kWholeAd);
  EXPECT_THAT(answers, ElementsAre("over while frozen", "over while frozen", "unpaid NONE"));
}

TEST_F(Ads, RequestsDuringAnInterstitialLeaveItToEndByItself) {
  Launch();
  AskForInterstitial();
  RunSeconds(0.2f);
  AskForInterstitial();
  AskForRewarded();
  RunSeconds(kWholeAd);
  // The second interstitial is over at once and the rewarded request is refused with SHOW_FAIL.
  // Only the last "over" belongs to the ad on screen.
  EXPECT_THAT(answers, ElementsAre("over while frozen", "unpaid SHOW_FAIL while frozen", "over"));
}

TEST_F(Ads, AnAdThatEndsInsideItsShowDoesNotBlockTheNext) {
  // In a development build the ad ends within the call that shows it. No frame runs between the
  // four requests, so a busy mark set after the show would block the next one.
  Service<sdk::AppInfo>().isDevelopmentBuild = true;
  Launch();
  AskForRewarded();
  AskForRewarded();
  AskForInterstitial();
  AskForInterstitial();
  EXPECT_THAT(answers, ElementsAre("paid NONE", "paid NONE", "over", "over"));
  EXPECT_EQ(CountCalls("primary ads: show"), 0);
}

TEST_F(Ads, ReportsAfterTheEndNeitherFreezeTheGameNorAnswerAgain) {
  ScriptedPrimaryNetwork network;
  Provide<sdk::PrimaryAdNetwork>(network);
  Launch();
  AskForRewarded();
  EXPECT_TRUE(IsFrozen());
  // The reward is reported before the close, and the close gives the answer.
  network.rewarded.rewarded();
  network.rewarded.closed();
  // Repeated ends must not answer again, and a late `opened` or `started` must not freeze the game
  // with no ad left to release it.
  for (const Callback<>& late :
       {network.rewarded.closed, network.rewarded.showFailed, network.rewarded.opened, network.rewarded.started}) {
    late();
  }
  AskForInterstitial();
  network.interstitial.closed();
  for (const Callback<>& late : {network.interstitial.closed, network.interstitial.showFailed,
                                 network.interstitial.opened, network.interstitial.showSucceeded}) {
    late();
  }
  // Gives anything put off to a later frame the chance to go wrong before the checks.
  RunFrames(2);
  EXPECT_FALSE(IsFrozen());
  EXPECT_THAT(answers, ElementsAre("paid NONE", "over"));
}

TEST_F(Ads, AnAdTakesEveryTapSurvivesASceneLoadAndCanBeClosedEarly) {
  Launch();
  WriteContent("scenes/Next", R"({"/Screen": {"Canvas": {"sortOrder": 10}, "/Button": {"Button": {}}}})");
  Scene::Load("Next");
  AskForRewarded();
  RunFrames(1);
  // The new scene has a canvas with a sort order of 10; the topmost node at the centre must still
  // belong to the ad.
  EXPECT_TRUE(Ui::NodeAt(Canvas::ToScreen({0, 0}))->IsBelow(*OnScreen("RewardedAd")));
  // Closed before its end, the ad pays nothing, but it still answers.
  Tap(*OnScreen("RewardedAd/btnClose"));
  RunFrames(1);
  EXPECT_THAT(answers, ElementsAre("unpaid NONE"));
  EXPECT_EQ(OnScreen("RewardedAd"), nullptr);
}

TEST_F(Ads, CappingPassesOverRequestsAfterARewardedAdOrWithinTheInterval) {
  Launch();
  Preferences::SetString("free_inter_cnt", "2");
  // A recent rewarded ad costs the player's next unforced interstitial only: the first request
  // shows nothing, the second does.
  Manager().SetHasShowRewardAdsThisTime(true);
  AskForInterstitial(false);
  EXPECT_EQ(CountCalls("primary ads: show"), 0);
  AskForInterstitial(false);
  EXPECT_EQ(CountCalls("primary ads: show"), 1);
  RunSeconds(kWholeAd);

  Preferences::SetString("free_inter_type", "2");
  // The whole ad took 5 seconds, which is still within the interval; 15 more are enough to pass
  // it.
  EXPECT_FALSE(Manager().CanShowInter(false, "0"));
  RunSeconds(15);
  EXPECT_TRUE(Manager().CanShowInter(false, "0"));
  Preferences::SetString("free_inter_level", "4");
  EXPECT_FALSE(Manager().CanShowInter(false, "3"));
}

TEST_F(Ads, TheBannerShowsOnceAndComesAfterFailedLoads) {
  Outside().adOutcome = AdOutcome::NoFill;
  ServicesTest::Launch();
  // Asked for twice while loads fail, the banner still has one chain of retries: four loads in
  // four seconds and a single display.
  Manager().ShowBanner();
  Manager().ShowBanner();
  RunSeconds(4);
  EXPECT_EQ(CountCalls("primary ads: load banner"), 4);
  EXPECT_EQ(CountCalls("primary ads: display banner"), 1);
  RunSeconds(1);
  EXPECT_TRUE(Logged("KIVO - SHOW BANNER AD FORCE CHANGE"));
  EXPECT_EQ(OnScreen("BannerAd"), nullptr);
  EXPECT_EQ(CountCalls("native ads: initialize"), 0);

  // Once a load succeeds the banner comes without being asked for again, and the native ads are
  // initialised only then.
  Outside().adOutcome = AdOutcome::Reward;
  RunSeconds(2);
  EXPECT_NE(OnScreen("BannerAd"), nullptr);
  EXPECT_EQ(CountCalls("native ads: initialize"), 1);
  Manager().HideBanner(true);
  RunFrames(1);
  EXPECT_EQ(OnScreen("BannerAd"), nullptr);
}

TEST_F(Ads, APanelShowsEitherTheRatingOrTheBody) {
  AdsAdmobNative& panel = NewPanel();
  // Before the services are up there is no ad to show, so the panel hides itself.
  panel.LoadAndShowNativeAds();
  EXPECT_FALSE(panel.GetNode().IsActive());

  ServicesTest::Launch();
  const Image& stars = *panel.GetNode().Find("adRatingOn")->Get<Image>();
  // Not each ad has a rating, so up to ten are tried until the stars appear; on the way, every ad
  // must show exactly one of the two.
  for (int ad = 0; ad < 10 && !stars.GetNode().IsActive(); ++ad) {
    panel.HideNativeAds();
    panel.LoadAndShowNativeAds();
    RunSeconds(1.1f);
    ASSERT_TRUE(panel.GetNode().IsActive());
    EXPECT_NE(panel.GetNode().Find("adBodyText")->IsActive(), stars.GetNode().IsActive());
  }
  EXPECT_FLOAT_EQ(stars.FillAmount(), 0.9f);
}

TEST_F(Ads, ADestroyedNativeAdIsNotShownAgainAndFailingLoadsKeepOneRetry) {
  Launch();
  // Set after the launch, so the ad loaded by then is the only one there is. The first request
  // uses it up, and the four others find none.
  Outside().adOutcome = AdOutcome::NoFill;
  AdsAdmobNative& panel = NewPanel();
  for (int request = 0; request < 5; ++request) {
    panel.LoadAndShowNativeAds();
    EXPECT_EQ(panel.GetNode().IsActive(), request == 0);
    panel.HideNativeAds();
    RunSeconds(0.3f);
  }
  const int before = CountCalls("native ads: load");
  RunSeconds(5);
  // About one load a second means one retry is running. Had each of the five requests left its
  // own, there would be some 25 loads.
  EXPECT_THAT(CountCalls("native ads: load") - before, testing::AnyOf(4, 5));
}

// A panel destroys its ad when it hides, which must not take the ad from under another panel.
TEST_F(Ads, TwoPanelsNeverShareAnAd) {
  Launch();
  Outside().adOutcome = AdOutcome::NoFill;
  AdsAdmobNative& first = NewPanel();
  AdsAdmobNative& second = NewPanel();
  first.LoadAndShowNativeAds();
  second.LoadAndShowNativeAds();
  EXPECT_TRUE(first.GetNode().IsActive());
  EXPECT_FALSE(second.GetNode().IsActive());
}

TEST_F(Ads, TheRegistryOrdersByPriorityAndPenalisesARecentShow) {
  const std::vector<AdTypeConfig> placements(3);
  AdsDisplayObj first({{AdsNetwork::ADMOB, 1}}, placements, true);
  AdsDisplayObj second({{AdsNetwork::KORVA, 2}}, placements, true);
  AdsRegistry registry;
  // Sets when `first` was last shown and enters it anew, so that it is ranked by that time. The
  // first call removes an object not yet added, which must do no harm.
  const auto addAgain = [&](double minutesSinceShown) {
    first.adsNetworkObj.lastShown = DateTime::UtcNow() - TimeSpan::FromMinutes(minutesSinceShown);
    registry.RemoveAdsDisplayObj(AdsType::INTER, first);
    registry.AddAdsDisplayObj(AdsType::INTER, first);
    return registry.GetAdsDisplayObj(AdsType::INTER);
  };
  registry.AddAdsDisplayObj(AdsType::INTER, second);
  // By priority `first` leads, 1 against 2. Shown 10 minutes ago it falls behind `second`; after
  // 20 minutes it leads again.
  EXPECT_EQ(addAgain(10), &second);
  EXPECT_EQ(addAgain(20), &first);

  std::vector<std::ptrdiff_t> positions;
  const AdTypeConfig* front = &first.Placement();
  // Subtracting the address of the starting placement turns each result into an index among the
  // three. After the last one, 2, it returns to 0.
  for (const bool hasShown : {false, true, false, true}) positions.push_back(&first.NextPlacement(hasShown) - front);
  EXPECT_THAT(positions, ElementsAre(1, 1, 2, 0));
}

}  // namespace
}  // namespace game
