/*
 * Turns the game's reports into analytics events for the backend. Free-form event names and
 * Dictionary keys are normalised first, while standard and fixed names go out as written. Every
 * event that leaves passes through Send, which checks that the backend is available. Nothing is
 * queued here, so an event that comes too early is lost.
 */
#include "game/framework/helpers/string_ext.h"
#include "game/services/backend/firebase_manager.h"
#include "sdk/app_info.h"

namespace game {
namespace {

using Standard = sdk::BackendAnalytics;

std::string Normalised(std::string_view name) {
  std::string normal = StringExt::ToLower(name);
  // Each blank gets its own underscore: "Level Up" becomes "level_up", and two blanks in a row
  // give two underscores. Tabs and punctuation stay.
  std::ranges::replace(normal, ' ', '_');
  return normal;
}

sdk::EventParameters LevelParameters(const std::string& character, int level) {
  return {{Standard::kCharacter, character}, {Standard::kLevel, level}};
}

sdk::EventParameters CurrencyParameters(const std::string& name, float value) {
  return {{Standard::kValue, value}, {Standard::kCurrencyName, name}};
}

sdk::EventParameters RewardedParameters(const std::string& adSdk, const std::string& placement,
                                        const std::string& adItem) {
  return {{"ad_sdk", adSdk}, {"placement", placement}, {"ad_item", adItem}};
}

}  // namespace

// The one gate before the service: callers may report at any time without checking availability
// themselves.
void FirebaseManager::Send(std::string_view name, const sdk::EventParameters& parameters) const {
  if (IsAvailable()) Service<sdk::BackendAnalytics>().LogEvent(name, parameters);
}

void FirebaseManager::sendTrackingFirebase(std::string_view name) const { Send(Normalised(name), {}); }

void FirebaseManager::sendTrackingFirebase(std::string_view name, int value) const {
  // The value goes on as a number here, whereas the overload below passes text under the same
  // "value" key.
  Send(Normalised(name), {{"value", value}});
}

void FirebaseManager::sendTrackingFirebase(std::string_view name, const std::string& value) const {
  Send(Normalised(name), {{"value", value}});
}

// Works on a new list, so the caller's entries keep their names and value types, and "session_id"
// is added to the copy alone.
void FirebaseManager::sendTrackingFirebase(std::string_view name, const Dictionary& parameters) const {
  sdk::EventParameters texts;
  for (const sdk::EventParameter& entry : parameters.entries) {
    texts.push_back({Normalised(entry.name), entry.ValueText()});
  }
  // The list is a non-const variable, which selects the overload that adds "session_id"; a const
  // list would go to the span overload, which does not.
  sendTrackingFirebase(name, texts);
}

void FirebaseManager::sendTrackingFirebase(std::string_view name, sdk::EventParameters& parameters) const {
  // Checked before the list is touched, so an event that is dropped leaves the caller's parameters
  // as they were.
  if (!IsAvailable()) return;
  // The entry stays in the caller's list after the call, so use a fresh list for each event or it
  // will hold "session_id" twice.
  parameters.push_back({"session_id", Service<sdk::AppInfo>().deviceIdentifier});
  Send(Normalised(name), parameters);
}

void FirebaseManager::sendTrackingFirebase(std::string_view name,
                                           std::span<const sdk::EventParameter> parameters) const {
  // Copies the entries, since Send takes a whole list, and adds nothing to them.
  Send(Normalised(name), {parameters.begin(), parameters.end()});
}

void FirebaseManager::sendTrackingFirebaseLevelStart(const std::string& character, int level) const {
  Send(Standard::kLevelStart, LevelParameters(character, level));
}

void FirebaseManager::sendTrackingFirebaseLevelComplete(const std::string& character, int level) const {
  // Completion goes out under the standard level-up name and failure under level-end. The name
  // alone tells them apart, as both carry the same two parameters.
  Send(Standard::kLevelUp, LevelParameters(character, level));
}

void FirebaseManager::sendTrackingFirebaseLevelFail(const std::string& character, int level) const {
  Send(Standard::kLevelEnd, LevelParameters(character, level));
}

void FirebaseManager::sendTrackingFirebaseCurrencyEarn(const std::string& virtualCurrencyName, float value) const {
  Send(Standard::kEarnCurrency, CurrencyParameters(virtualCurrencyName, value));
}

void FirebaseManager::sendTrackingFirebaseCurrencySpent(const std::string& virtualCurrencyName, float value) const {
  Send(Standard::kSpendCurrency, CurrencyParameters(virtualCurrencyName, value));
}

void FirebaseManager::sendTrackingFirebaseRewarded(const std::string& adSdk, const std::string& placement,
                                                   const std::string& adItem) const {
  Send("rewarded_reward", RewardedParameters(adSdk, placement, adItem));
}

void FirebaseManager::sendTrackingFirebaseRewardedShown(const std::string& adSdk, const std::string& placement,
                                                        const std::string& adItem) const {
  Send("rewarded_shown", RewardedParameters(adSdk, placement, adItem));
}

void FirebaseManager::sendTrackingFirebaseInter(const std::string& adSdk, const std::string& placement) const {
  Send("ad_shown_interstitial", {{"ad_sdk", adSdk}, {"placement", placement}});
}

void FirebaseManager::sendTrackingAdImpression(const std::string& sdkName, const std::string& medium,
                                               const std::string& source, const std::string& contentType,
                                               const std::string& content, const std::string& currency,
                                               const std::string& value) const {
  // The tracker's name becomes part of the event name unchanged: "abc" gives "abc_ad_impression".
  // It is not normalised, so capitals and blanks would go through.
  Send(sdkName + "_ad_impression", {{Standard::kMedium, medium},
                                    {Standard::kSource, source},
                                    {Standard::kContentType, contentType},
                                    {Standard::kContent, content},
                                    {Standard::kCurrency, currency},
                                    {Standard::kValue, value}});
}

}  // namespace game
