/*
 * Sends game events to the analytics services, shaped to suit each one. Words joined into one
 * progression text go to the progress service, while the social, backend, attribution and engine
 * services get calls of their own. Ad events read the current SDK, placement and item from shared
 * fields, so whoever shows an ad has to set these first. Queued events leave one per physics step,
 * and the direct methods bypass that queue. InitTracking has to run before other events are sent.
 */
#include "game/services/analytics/tracking_manager.h"

#include <fmt/format.h>

#include "engine/scene/registry.h"
#include "game/framework/helpers/string_ext.h"
#include "game/services/attribution/adjust_tracking.h"
#include "game/services/attribution/apps_flyer_tracking.h"
#include "game/services/backend/firebase_manager.h"
#include "game/services/social/fb_manager.h"
#include "sdk/app_info.h"

namespace game {
namespace {

using Engine = sdk::EngineAnalytics;
using std::to_string;
using StringExt::ToLower;

constexpr const char* kCharacter = "main";
constexpr const char* kLevelAchieved = "fb_mobile_level_achieved";
constexpr double kSessionMinutes = 30;

sdk::ProgressAnalytics& Progress() { return Service<sdk::ProgressAnalytics>(); }
Engine& EngineTracker() { return Service<Engine>(); }
// Dereferences the instance, so the manager must exist before an event is sent to it; the same
// holds for the two below.
FBManager& Social() { return *FBManager::Ins(); }
FirebaseManager& Backend() { return *FirebaseManager::Ins(); }
AppsFlyerTracking& Attribution() { return *AppsFlyerTracking::Ins(); }

// Level 3 at "Shop" gives the id "shop_3". The item's id and type are put in lower case too.
Engine::ItemTransaction Transaction(float amount, std::string_view itemType, std::string_view itemId, int level,
                                    std::string_view where) {
  return {fmt::format("{}_{}", ToLower(where), level), amount, ToLower(itemId), ToLower(itemType), to_string(level)};
}

bool Contains(std::string_view text, std::string_view word) { return text.find(word) != std::string_view::npos; }

}  // namespace

REGISTER_COMPONENT(TrackingManager);

void TrackingManager::InitTracking() {
  // Events queued before this call are discarded.
  scheduledTracking.clear();
  Progress().Initialize();
  // Opens the "game" progression that OnQuit completes, and so has to follow the progress
  // service's Initialize.
  sendTrackingGAProgression(Status::Start, "game");
  Social().Init();
  Attribution().InitSDK();
  AdjustTracking::Ins()->InitSDK();
  EngineTracker().CustomEvent("package_name", {{"package_name", Service<sdk::AppInfo>().packageIdentifier}});
}

void TrackingManager::InitializeFirebase() const {
  auto& analytics = Service<sdk::BackendAnalytics>();
  Log::Info("Enabling data collection.");
  analytics.SetCollectionEnabled(true);
  Log::Info("Set user properties.");
  analytics.SetUserProperty("store", "gplay");
  analytics.SetSessionTimeout(TimeSpan::FromMinutes(kSessionMinutes));
}

// Handles at most one queued event per physics step. An event for the backend stays at the head
// until the backend is available, which also holds back those behind it and keeps their order.
void TrackingManager::PhysicsUpdate() {
  if (scheduledTracking.empty()) return;
  if (const TrackingEvent& head = scheduledTracking.front(); head.trackingType == TRACKING_TYPE::FIREBASE) {
    if (!Backend().IsAvailable()) return;
    Backend().sendTrackingFirebase(head.eventName, head.eventValue);
  }
  // Popped last, since head refers into the queue and would dangle if the event were removed
  // before the send.
  scheduledTracking.pop_front();
}

void TrackingManager::OnQuit() { sendTrackingGAProgression(Status::Complete, "game"); }

// Joins the words with "!", so {"3", "Level", "Complete"} goes out as "3!Level!Complete". The
// status is Start even then, and the outcome is read from the words alone. The name differs from
// sendTracking only in its first letter, but this one reaches the progress service alone.
void TrackingManager::SendTracking(const std::vector<std::string>& words) const {
  sendTrackingGAProgression(Status::Start, fmt::format("{}", fmt::join(words, "!")));
}

void TrackingManager::sendTracking(Text name) const {
  Progress().DesignEvent(name, std::nullopt);
  Social().LogAppEvent(name);
  Backend().sendTrackingFirebase(name);
}

void TrackingManager::sendTracking(Text name, int value) const {
  Progress().DesignEvent(name, value);
  Social().LogAppEvent(name, value);
  Backend().sendTrackingFirebase(name, value);
}

// The value becomes part of the name: "mode" and "hard" are sent as "mode_hard" with a count of 1.
void TrackingManager::sendTracking(Text name, Text value) const { sendTracking(name + "_" + value, 1); }

void TrackingManager::sendTrackingGAProgression(Status status, Text text, std::optional<int> value) const {
  Progress().ProgressionEvent(status, text, value);
}

void TrackingManager::sendTrackingFirebase(Text name) const { Backend().sendTrackingFirebase(name); }

// SendNoFill picks the entries by position, so the SDK must stay first and the placement second.
sdk::EventParameters TrackingManager::AdContext() const {
  return {{"ad_sdk", currentAdSdk}, {"placement", currentAdPlacement}};
}

// The comparison is exact and case-sensitive, so an adapter must set the same spelling, as
// PrimaryAdapter does with "ironsrc". An empty or unknown name falls through to Own.
Engine::AdNetwork TrackingManager::CurrentAdSdkKorva() const {
  if (currentAdSdk == "ironsrc") return Engine::AdNetwork::Primary;
  if (currentAdSdk == "admob") return Engine::AdNetwork::Native;
  if (currentAdSdk == "facebook") return Engine::AdNetwork::Social;
  if (currentAdSdk == "applovin") return Engine::AdNetwork::Secondary;
  return Engine::AdNetwork::Own;
}

void TrackingManager::sendTrackingAdsInter() const {
  // An interstitial is also booked as one earned unit of a currency called "Inter", at level 0.
  // With no place given, its transaction id is "_0".
  sendTrackingCurrencyEarn("Inter", 1, "Ads", "Intersitial", 0, "");
  SendTracking({"Ads", "Inter_Ads"});
  Social().LogAppEvent("ad_shown_interstitial", AdContext());
  Backend().sendTrackingFirebaseInter(currentAdSdk, currentAdPlacement);
  Attribution().trackAdView("interstitial");
  EngineTracker().AdEvent(Engine::AdStep::Complete, false, CurrentAdSdkKorva(), currentAdPlacement);
}

// Counts the ad view for attribution and sends the start step of the engine's ad event;
// sendTrackingAdsRewarded sends the matching complete step and no second view.
void TrackingManager::sendTrackingAdsRewardedShown() const {
  Social().LogAppEvent("rewarded_shown", AdContext());
  Backend().sendTrackingFirebaseRewardedShown(currentAdSdk, currentAdPlacement, currentAdItem);
  Attribution().trackAdView("rewarded");
  EngineTracker().AdEvent(Engine::AdStep::Start, true, CurrentAdSdkKorva(), currentAdPlacement);
}

void TrackingManager::sendTrackingAdsRewarded() const {
  Social().LogAppEvent("rewarded_reward", AdContext());
  Backend().sendTrackingFirebaseRewarded(currentAdSdk, currentAdPlacement, currentAdItem);
  EngineTracker().AdEvent(Engine::AdStep::Complete, true, CurrentAdSdkKorva(), currentAdPlacement);
}

void TrackingManager::sendTrackingAdsRewardedNoInternet() const { sendTracking("rewarded_no_internet", 1); }

void TrackingManager::sendTrackingAdsBanner() const {
  sendTracking("banner_shown", 1);
  Attribution().trackAdView("banner");
}

void TrackingManager::sendTrackingAdsNative() const {
  sendTracking("native_shown", 1);
  Attribution().trackAdView("native");
}

void TrackingManager::sendTrackingAdsInterNoFill() const { LogAndSendNoFill("Inter"); }
void TrackingManager::sendTrackingAdsRewardedNoFill() const { LogAndSendNoFill("Reward"); }
void TrackingManager::sendTrackingAdsNativeNoFill() const { LogAndSendNoFill("Native"); }
// Goes past the error log that the other kinds write.
void TrackingManager::sendTrackingAdsBannerNoFill() const { SendNoFill("Banner"); }

void TrackingManager::LogAndSendNoFill(Text kind) const {
  Log::Error("GA Track 0!No_Ads!{}!{}", kind, time);
  SendNoFill(kind);
}

// Only the word list tells the kinds apart.
void TrackingManager::SendNoFill(Text kind) const {
  const std::string eventName = "interstitial_no_fill";
  const sdk::EventParameter level{"level", 0};
  const sdk::EventParameters context = AdContext();
  SendTracking({"No_Ads", kind});
  // Both services get the same three entries, here with the level last and in the backend's
  // dictionary with the level first.
  Social().LogAppEvent(eventName, {context[0], context[1], level});
  Backend().sendTrackingFirebase(eventName, FirebaseManager::Dictionary{{level, context[0], context[1]}});
}

void TrackingManager::sendTrackingAdImpression(Text sdkName, Text medium, Text source, Text contentType, Text content,
                                               Text currency, Text value) const {
  // A fixed "0" stands where level events have their level. The SDK name is left out of the words
  // and goes to the backend alone.
  SendTracking({"0", "AdImp", medium, source, contentType, content, currency, value});
  Backend().sendTrackingAdImpression(sdkName, medium, source, contentType, content, currency, value);
}

void TrackingManager::sendTrackingLevelStart(int level) const {
  SendTracking({to_string(level), "Level", "Start"});
  Social().LogAppEvent("Level Start", {{"level", level}});
  Backend().sendTrackingFirebaseLevelStart(kCharacter, level);
  EngineTracker().LevelEvent(Engine::LevelStep::Start, level);
}

void TrackingManager::SendLevelComplete(int level, const std::optional<std::string>& contentId) const {
  SendTracking({to_string(level), "Level", "Complete"});
  sdk::EventParameters parameters{{"fb_level", level}};
  // Without a content id the parameter is left out altogether, not sent empty.
  if (contentId) parameters.push_back({"fb_content_id", *contentId});
  Social().LogAppEvent(kLevelAchieved, parameters);
  Backend().sendTrackingFirebaseLevelComplete(kCharacter, level);
  EngineTracker().LevelEvent(Engine::LevelStep::Complete, level);
}

void TrackingManager::sendTrackingLevelFailed(int level) const {
  SendTracking({to_string(level), "Level", "Fail"});
  Social().LogAppEvent("Level Fail", {{"level", level}});
  Backend().sendTrackingFirebaseLevelFail(kCharacter, level);
  EngineTracker().LevelEvent(Engine::LevelStep::Fail, level);
}

void TrackingManager::sendTrackingLevelCompleteTime(int level, std::int64_t seconds) const {
  // Level 4 done in 95 seconds sends "level_completed_4_time" with the value 95. The cast narrows
  // to int, so the seconds must fit one.
  sendTracking(fmt::format("level_completed_{}_time", level), static_cast<int>(seconds));
}

void TrackingManager::sendTrackingStageUp(int level, int stage) const {
  sendTracking(fmt::format("stage_achieved_{}_{}", level, stage), 1);
}

void TrackingManager::sendTrackingCompleteTutorial(int tutorialId) const {
  sendTracking(fmt::format("tutorial_complete_{}", tutorialId), 1);
}

// Takes the words by value because it puts the match number in front: match 7 with {"HeroBuy",
// "Knight"} is sent as "7!HeroBuy!Knight".
void TrackingManager::SendMatchEvent(int macthNum, std::vector<std::string> words) const {
  words.insert(words.begin(), to_string(macthNum));
  SendTracking(words);
  Social().LogAppEvent(kLevelAchieved, {{"fb_level", macthNum}});
}

void TrackingManager::sendTrackingMatchStatus(int macthNum, Text status) const {
  SendMatchEvent(macthNum, {mode, status});
  // Looks for the words anywhere in the status, case-sensitively and with the start first.
  // "Wave_Win" counts as a completed level, and a status with none of the three words counts as a
  // failed one.
  if (Contains(status, "Start")) {
    Backend().sendTrackingFirebaseLevelStart(kCharacter, macthNum);
  } else if (Contains(status, "Complete") || Contains(status, "Win")) {
    Backend().sendTrackingFirebaseLevelComplete(kCharacter, macthNum);
  } else {
    Backend().sendTrackingFirebaseLevelFail(kCharacter, macthNum);
  }
}

void TrackingManager::sendTrackingMatchModeWave(int macthNum) const {
  SendMatchEvent(macthNum, {"Mode", mode, to_string(wave)});
}

void TrackingManager::sendTrackingHero(int macthNum, Text heroName, int classNum) const {
  SendMatchEvent(macthNum, {"Hero", heroName, to_string(classNum)});
}

void TrackingManager::sendTrackingLevelUpHero(int macthNum, Text heroName) const {
  SendMatchEvent(macthNum, {"HeroLevelUp", heroName});
}

void TrackingManager::sendTrackingBuyHero(int macthNum, Text heroName) const {
  SendMatchEvent(macthNum, {"HeroBuy", heroName});
}

void TrackingManager::sendTrackingTutorial(int macthNum, int step) const {
  SendMatchEvent(macthNum, {"Tutorial", to_string(step)});
}

void TrackingManager::sendTrackingCampaignStatus(Text mapName, Text status) const {
  SendTracking({mapName, "Campaign", status});
}

void TrackingManager::sendTrackingCurrencyEarn(Text currency, float amount, Text itemType, Text itemId, int level,
                                               Text where) const {
  // Only the exact name "Cash" is changed: it is reported as "Diamond" in the word list and as
  // "diamond" to the social and backend services.
  const std::string name = currency == "Cash" ? "Diamond" : currency;
  SendTracking({to_string(level), "Source", itemType, itemId, name, fmt::format("{}", amount)});
  Social().LogAppEvent("Currency Earned", {{"name", ToLower(name)}, {"value", amount}});
  Backend().sendTrackingFirebaseCurrencyEarn(ToLower(name), amount);
  EngineTracker().ItemEvent(Engine::ItemFlow::Acquired, Transaction(amount, itemType, itemId, level, where));
}

void TrackingManager::sendTrackingCurrencySpent(Text currency, float amount, Text itemType, Text itemId, int level,
                                                Text where) const {
  SendTracking({to_string(level), "Sink", itemType, itemId, currency, fmt::format("{}", amount)});
  Social().LogAppEvent("Currency Spent", {{"name", GetNode().name}, {"value", amount}});
  Backend().sendTrackingFirebaseCurrencySpent(currency, amount);
  EngineTracker().ItemEvent(Engine::ItemFlow::Spent, Transaction(amount, itemType, itemId, level, where));
}

void TrackingManager::sendTrackingIAP(int matchNum, Text package) const {
  SendTracking({to_string(matchNum), "IAP", package});
}

void TrackingManager::sendTrackingPurchased(Text itemName, float price, Text currency, Text contentID, Text contentType,
                                            Text orderID, int level, Text where) const {
  // An item "Gems" is counted as the event "Purchased Gems". The price goes with its currency to
  // attribution, while the engine's purchase event has the price alone.
  sendTracking("Purchased " + itemName, 1);
  Attribution().TrackPurchase(itemName, contentID, contentType, price, currency, orderID, false);
  EngineTracker().PurchaseEvent({where, price, contentID, contentType, to_string(level), orderID});
}

// Sends the receipt and signature to the engine's service alone and counts no purchase event, so
// it doesn't stand in for the overload above.
void TrackingManager::sendTrackingPurchased(Text productId, float price, Text currency, Text recepit,
                                            Text signature) const {
  EngineTracker().Transaction({productId, price, currency, recepit, signature});
}

}  // namespace game
