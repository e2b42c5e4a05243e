#pragma once

#include <deque>

#include "game/framework/singleton/singleton.h"
#include "sdk/analytics.h"

namespace game {

// The game's one door to analytics: it fans each report out to the trackers concerned. Dashboards rely on every name,
// spelling and parameter sent from here.
class TrackingManager : public SingletonMono<TrackingManager> {
 public:
  MEMBER_ENUM(TRACKING_TYPE, FACEBOOK_CUSTOM, GAMEANALYTICS, FIREBASE, NORMAL);
  MEMBER_ENUM(LEVEL_DIFFICULTY, HARD, MEDIUM, EASY);
  MEMBER_ENUM(PASS_STATUS, PASS, FAIL);
  using Status = sdk::ProgressAnalytics::Status;
  using Text = const std::string&;

  struct TrackingEvent {
    TRACKING_TYPE trackingType{};
    std::string eventName;
    std::string eventValue;
    Callback<> eventAction;
  };

  static constexpr std::string_view LEVEL_NUM_FORMAT = "000";
  // The one mode and wave that match reports name.
  static constexpr const char* mode = "Battle";
  static constexpr int wave = 0;

  // Starts every tracker but the backend, which calls the second when it is ready.
  void InitTracking();
  void InitializeFirebase() const;

  // Joins the words with "!" into one progression event: `SendTracking({"Ads", "Revive"})`.
  void SendTracking(const std::vector<std::string>& words) const;
  // Else two texts in braces could be taken for a pair of iterators.
  void SendTracking(std::initializer_list<std::string> words) const { SendTracking(std::vector(words)); }

  // A named event, to the game-analytics, social and backend trackers.
  void sendTracking(Text name) const;
  void sendTracking(Text name, int value) const;
  void sendTracking(Text name, Text value) const;
  // To one tracker each.
  void sendTrackingGAProgression(Status status, Text text, std::optional<int> value = {}) const;
  void sendTrackingFirebase(Text name) const;
  // Holds a backend event until the backend is available. One for any other tracker is dropped.
  void AddScheduledTracking(TrackingEvent event) { scheduledTracking.push_back(std::move(event)); }

  // Ads.
  void sendTrackingAdsInter() const;
  void sendTrackingAdsInterNoFill() const;
  void sendTrackingAdsRewardedShown() const;
  void sendTrackingAdsRewarded() const;
  void sendTrackingAdsRewardedNoFill() const;
  void sendTrackingAdsRewardedNoInternet() const;
  void sendTrackingAdsBanner() const;
  void sendTrackingAdsBannerNoFill() const;
  void sendTrackingAdsNative() const;
  void sendTrackingAdsNativeNoFill() const;
  void sendTrackingAdImpression(Text sdkName, Text medium, Text source, Text contentType, Text content, Text currency,
                                Text value) const;
  // The engine analytics' value for `currentAdSdk`, which is compared exactly.
  [[nodiscard]] sdk::EngineAnalytics::AdNetwork CurrentAdSdkKorva() const;

  // Levels.
  void sendTrackingLevelStart(int level) const;
  void sendTrackingLevelComplete(int level) const { SendLevelComplete(level, {}); }
  void sendTrackingLevelComplete(int level, int /*stars*/) const { SendLevelComplete(level, {}); }
  void sendTrackingLevelComplete(int level, Text contentId) const { SendLevelComplete(level, contentId); }
  void sendTrackingLevelFailed(int level) const;
  void sendTrackingLevelCompleteTime(int level, std::int64_t seconds) const;
  void sendTrackingStageUp(int level, int stage) const;
  void sendTrackingCompleteTutorial(int tutorialId) const;

  // Matches, heroes and campaigns.
  void sendTrackingMatchStatus(int macthNum, Text status) const;
  void sendTrackingMatchModeWave(int macthNum) const;
  void sendTrackingHero(int macthNum, Text heroName, int classNum) const;
  void sendTrackingLevelUpHero(int macthNum, Text heroName) const;
  void sendTrackingBuyHero(int macthNum, Text heroName) const;
  void sendTrackingTutorial(int macthNum, int step) const;
  void sendTrackingCampaignStatus(Text mapName, Text status) const;

  // Currencies and purchases.
  void sendTrackingCurrencyEarn(Text currency, float amount, Text itemType, Text itemId, int level, Text where) const;
  void sendTrackingCurrencySpent(Text currency, float amount, Text itemType, Text itemId, int level, Text where) const;
  void sendTrackingIAP(int matchNum, Text package) const;
  void sendTrackingPurchased(Text itemName, float price, Text currency, Text contentID, Text contentType, Text orderID,
                             int level, Text where) const;
  void sendTrackingPurchased(Text productId, float price, Text currency, Text recepit, Text signature) const;

  // Reports that no tracker takes in this game, which has no numbered matches either.
  void sendAppsFlyer(Text /*name*/, int /*value*/) const {}
  void sendTrackingUnlock(int /*level*/) const {}
  [[nodiscard]] int GetMatchNum() const { return 0; }

  // What the ad events carry.
  std::string currentAdSdk;
  std::string currentAdPlacement;
  std::string currentAdItem;

 private:
  void Update() override { time += Time::Delta(); }
  void PhysicsUpdate() override;
  void OnQuit() override;

  [[nodiscard]] sdk::EventParameters AdContext() const;
  void SendNoFill(Text kind) const;
  void LogAndSendNoFill(Text kind) const;
  void SendLevelComplete(int level, const std::optional<std::string>& contentId) const;
  void SendMatchEvent(int macthNum, std::vector<std::string> words) const;

  // Game time since the start.
  float time = 0;
  std::deque<TrackingEvent> scheduledTracking;
};

}  // namespace game
