// The cloud backend: its start-up check, and the three services that work once the check has passed.
#pragma once

#include <map>

#include "engine/core/date_time.h"
#include "sdk/event_parameter.h"

namespace sdk {

// How an asynchronous request of the backend ended.
struct TaskResult {
  MEMBER_ENUM(State, Running, Canceled, Failed, Completed);
  struct Error {
    // The name of the backend's error code, for an error of its own.
    std::optional<std::string> code;
    std::string text;
  };

  State state = State::Completed;
  std::vector<Error> errors;
};

class Backend {
 public:
  MEMBER_ENUM(Status, Available, UnavailableMissing, UnavailableOutdated, UnavailableOther);

  virtual ~Backend() = default;
  virtual void CheckAndFixDependencies(Callback<Status> onDone) = 0;
};

class BackendAnalytics {
 public:
  // The service's standard events and parameters.
  static constexpr const char* kLevelStart = "level_start";
  static constexpr const char* kLevelUp = "level_up";
  static constexpr const char* kLevelEnd = "level_end";
  static constexpr const char* kEarnCurrency = "currency_earn";
  static constexpr const char* kSpendCurrency = "currency_spend";
  static constexpr const char* kCharacter = "character";
  static constexpr const char* kLevel = "level";
  static constexpr const char* kValue = "value";
  static constexpr const char* kCurrencyName = "currency_name";
  static constexpr const char* kMedium = "medium";
  static constexpr const char* kSource = "source";
  static constexpr const char* kContentType = "content_type";
  static constexpr const char* kContent = "content";
  static constexpr const char* kCurrency = "currency";

  virtual ~BackendAnalytics() = default;
  virtual void SetCollectionEnabled(bool isEnabled) = 0;
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
  virtual void SetSessionTimeout(TimeSpan timeout) = 0;
  virtual void LogEvent(std::string_view name, const EventParameters& parameters) = 0;
};

class RemoteValues {
 public:
  using Values = std::map<std::string, std::string, std::less<>>;

  MEMBER_ENUM(FetchStatus, Pending, Success, Throttled, Error, OtherFailure);
  struct FetchInfo {
    FetchStatus status = FetchStatus::Pending;
    DateTime fetchTime;
    DateTime throttledUntil;
  };

  virtual ~RemoteValues() = default;
  // For keys that the fetched values lack.
  virtual void SetDefaults(Values defaults) = 0;
  // Values younger than `cacheAge` are not fetched again.
  virtual void Fetch(TimeSpan cacheAge, Callback<const TaskResult&> onDone) = 0;
  [[nodiscard]] virtual FetchInfo LastFetch() const = 0;
  virtual void ActivateFetched() = 0;
  // Empty for a key with neither a value nor a default.
  [[nodiscard]] virtual std::string Get(std::string_view key) const = 0;
};

struct PushMessage {
  struct Alert {
    std::string title, body;
  };

  std::optional<Alert> notification;
  std::string from;
  std::optional<std::string> link;
  std::map<std::string, std::string> data;
};

class PushMessaging {
 public:
  virtual ~PushMessaging() = default;
  // A token identifies the device: never log it.
  virtual void Listen(Callback<const PushMessage&> onMessage, Callback<const std::string&> onToken) = 0;
  virtual void Subscribe(std::string_view topic, Callback<const TaskResult&> onDone) = 0;
  virtual void RequestPermission(Callback<const TaskResult&> onDone) = 0;
};

}  // namespace sdk
