/*
 * Serves remote settings from the local preferences and refreshes them from the backend. GetConfig
 * reads a stored value or falls back to the built-in table. A successful fetch is activated,
 * copied key by key into the preferences and then announced through the callback; other outcomes
 * leave the stored values alone. Whatever the outcome, the version check follows, and it only
 * logs.
 */
#include "game/services/backend/remote_config_manager.h"

#include <charconv>
#include <stdexcept>

#include "engine/core/text.h"
#include "engine/scene/registry.h"
#include "engine/storage/preferences.h"
#include "game/data/find_by.h"
#include "game/services/log_text.h"
#include "sdk/app_info.h"
#include "sdk/backend.h"

namespace game {
namespace {

using Source = RemoteConfigManager::REMOTE_CONFIG_TYPE;
using FetchStatus = sdk::RemoteValues::FetchStatus;
using TaskState = sdk::TaskResult::State;

constexpr double kCacheHours = 6;

struct BuiltIn {
  std::string_view key;
  std::string_view value;
};

// This table decides which keys GetConfig accepts and which ones a fetch copies. A new key needs
// an entry here, and one meant for GetInteger needs a default that parses as an integer.
constexpr std::array<BuiltIn, 7> kBuiltIns{{{RemoteConfigManager::LATEST_VERSION, ""},
                                            {RemoteConfigManager::FORCE_UPDATE, "false"},
                                            {RemoteConfigManager::GAME_CONFIG, "{}"},
                                            {RemoteConfigManager::FREE_INTER_CNT, "-1"},
                                            {RemoteConfigManager::FREE_INTER_TYPE, "1"},
                                            {RemoteConfigManager::FREE_INTER_TIME, "15"},
                                            {RemoteConfigManager::FREE_INTER_LEVEL, "0"}}};

std::string_view DefaultOf(std::string_view key) {
  const BuiltIn* builtIn = FindBy(kBuiltIns, &BuiltIn::key, key);
  if (!builtIn) throw std::out_of_range(fmt::format("there is no remote value \"{}\"", key));
  return builtIn->value;
}

// "force_update" is stored as "korva_force_update" for KORVA, as "tellam_force_update" for TELLAM,
// and without a prefix for FIREBASE.
std::string PreferenceKey(std::string_view key, Source source) {
  const std::string_view prefix = source == Source::KORVA ? "korva_" : source == Source::TELLAM ? "tellam_" : "";
  return fmt::format("{}{}", prefix, key);
}

void LogFetchEnd(TaskState state) {
  if (state == TaskState::Canceled) Log::Info("KIVO FIREBASE REMOTE Fetch canceled.");
  if (state == TaskState::Failed) Log::Info("KIVO FIREBASE REMOTE Fetch encountered an error.");
  if (state == TaskState::Completed) Log::Info("KIVO FIREBASE REMOTE Fetch completed successfully!");
}

}  // namespace

REGISTER_COMPONENT(RemoteConfigManager);

std::string RemoteConfigManager::GetConfig(std::string_view config, Source type) const {
  // Looked up first, so an unknown key throws before the preferences are read.
  const std::string_view builtIn = DefaultOf(config);
  // Only this source reads under its prefix.
  const std::string key = PreferenceKey(config, type == Source::TELLAM ? type : Source::FIREBASE);
  std::string value = Preferences::GetString(key, builtIn);
  Log::Info("KIVO REMOTE GetConfig from {} {}|{}", Preferences::Has(key) ? "Local" : "Default", key, value);
  return value;
}

int RemoteConfigManager::GetInteger(std::string_view config) const {
  // For "free_inter_time", a stored " 20 " gives 20 and "abc" gives the default 15. The default is
  // parsed in either case, so a key such as "game_config" throws even when its stored value is a
  // number.
  return ParseInt(Trimmed(GetConfig(config))).value_or(ParseInt(DefaultOf(config)).value());
}

void RemoteConfigManager::SetConfigToLocal(std::string_view config, std::string_view value, Source type) const {
  Preferences::SetString(PreferenceKey(config, type), value);
}

void RemoteConfigManager::InitializeFirebase() const {
  sdk::RemoteValues::Values defaults;
  // Read through GetConfig, so a value cached by an earlier run takes precedence over the built-in
  // one.
  for (const std::string_view key : {FORCE_UPDATE, LATEST_VERSION}) defaults.emplace(key, GetConfig(key));
  Service<sdk::RemoteValues>().SetDefaults(std::move(defaults));
  Log::Info("KIVO FIREBASE REMOTE RemoteConfig configured and ready!");
}

void RemoteConfigManager::FetchDataAsync() {
  Log::Info("Fetching data...");
  Service<sdk::RemoteValues>().Fetch(TimeSpan::FromHours(kCacheHours), {this, &RemoteConfigManager::FetchComplete});
}

void RemoteConfigManager::FetchComplete(const sdk::TaskResult& fetchTask) const {
  LogFetchEnd(fetchTask.state);
  // The task's own state is only logged; what happens next depends on the status of the service's
  // last fetch.
  const sdk::RemoteValues::FetchInfo fetch = Service<sdk::RemoteValues>().LastFetch();
  switch (fetch.status) {
    case FetchStatus::Success:
      // Activation comes first because the caching below reads the values back from the service.
      Service<sdk::RemoteValues>().ActivateFetched();
      Log::Info("KIVO FIREBASE REMOTE data loaded and ready (last fetch time {}).", ShortDateTimeText(fetch.fetchTime));
      CacheFetchedValues();
      break;
    case FetchStatus::Pending:
      Log::Info("KIVO FIREBASE REMOTE Latest Fetch call still pending.");
      break;
    case FetchStatus::Throttled:
      Log::Info("KIVO FIREBASE REMOTE Fetch throttled until {}", ShortDateTimeText(fetch.throttledUntil));
      break;
    case FetchStatus::Error:
      Log::Info("KIVO FIREBASE REMOTE Fetch failed for unknown reason");
      break;
    case FetchStatus::OtherFailure:
      break;
  }
  // Runs after the caching, so that a successful fetch is judged by its new values.
  ValidateForceUpdate();
}

void RemoteConfigManager::CacheFetchedValues() const {
  for (const BuiltIn& builtIn : kBuiltIns) {
    // "string" is none of the types GetDataByKey converts, so the result holds text and std::get
    // cannot throw.
    SetConfigToLocal(builtIn.key, std::get<std::string>(GetDataByKey(builtIn.key, "string")), Source::FIREBASE);
  }
  // Called once all keys are stored, so a listener that uses GetConfig sees the complete new set.
  loadRemoteConfigDoneCallback();
}

std::variant<std::string, std::int64_t, double, bool> RemoteConfigManager::GetDataByKey(std::string_view key,
                                                                                        std::string_view type) const {
  std::string text = Service<sdk::RemoteValues>().Get(key);
  if (type == "long") return ParseInt<std::int64_t>(text).value_or(0);
  // Only the exact text "true" counts; "TRUE" and "1" read as false.
  if (type == "bool") return text == "true";
  if (type != "double") return text;
  double number = 0;
  // Takes the longest number at the start: "1.5x" gives 1.5. Text that does not begin with a
  // number leaves the 0 set above.
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

void RemoteConfigManager::ValidateForceUpdate() const {
  const std::string& version = Service<sdk::AppInfo>().version;
  const std::string force = GetConfig(FORCE_UPDATE);
  const std::string latest = GetConfig(LATEST_VERSION);
  Log::Info("KIVO - FIREBASE REMOTE ValidateForceUpdate {}|{}|{}", version, force, latest);
  // The versions are compared as whole texts, not by order, and an empty latest version turns the
  // check off.
  if (force == "true" && !latest.empty() && version != latest) Log::Info("KIVO - ValidateForceUpdate FAILED");
}

}  // namespace game
