#pragma once

#include "game/framework/singleton/singleton.h"
#include "sdk/backend.h"

namespace game {

// Starts the cloud backend and sends its analytics events. Until its dependency check has passed, and for the whole run
// if that fails, events are dropped.
class FirebaseManager : public SingletonMono<FirebaseManager> {
 public:
  // Entries whose names are normalised and whose values are sent as text.
  struct Dictionary {
    sdk::EventParameters entries;
  };

  // Returns at once; analytics, remote values and messaging start when the check has passed.
  void InitializeFirebase();
  [[nodiscard]] bool IsAvailable() const { return dependencyStatus == sdk::Backend::Status::Available; }

  virtual void OnMessageReceived(const sdk::PushMessage& message);
  virtual void OnTokenReceived(const std::string& token);
  // True when the task completed.
  static bool LogTaskCompletion(const sdk::TaskResult& task, std::string_view operation);

  // These normalise the event's name: lower case, with "_" for each blank.
  void sendTrackingFirebase(std::string_view name) const;
  void sendTrackingFirebase(std::string_view name, int value) const;
  void sendTrackingFirebase(std::string_view name, const std::string& value) const;
  // These two add "session_id", the second to the caller's own list.
  void sendTrackingFirebase(std::string_view name, const Dictionary& parameters) const;
  void sendTrackingFirebase(std::string_view name, sdk::EventParameters& parameters) const;
  void sendTrackingFirebase(std::string_view name, std::span<const sdk::EventParameter> parameters) const;

  void sendTrackingFirebaseLevelStart(const std::string& character, int level) const;
  void sendTrackingFirebaseLevelComplete(const std::string& character, int level) const;
  void sendTrackingFirebaseLevelFail(const std::string& character, int level) const;
  void sendTrackingFirebaseCurrencyEarn(const std::string& virtualCurrencyName, float value) const;
  void sendTrackingFirebaseCurrencySpent(const std::string& virtualCurrencyName, float value) const;
  void sendTrackingFirebaseRewarded(const std::string& adSdk, const std::string& placement,
                                    const std::string& adItem) const;
  void sendTrackingFirebaseRewardedShown(const std::string& adSdk, const std::string& placement,
                                         const std::string& adItem) const;
  void sendTrackingFirebaseInter(const std::string& adSdk, const std::string& placement) const;
  void sendTrackingAdImpression(const std::string& sdkName, const std::string& medium, const std::string& source,
                                const std::string& contentType, const std::string& content, const std::string& currency,
                                const std::string& value) const;

 private:
  Routine InitFirebaseServices();
  void InitializeMessaging();
  void Send(std::string_view name, const sdk::EventParameters& parameters) const;

  sdk::Backend::Status dependencyStatus = sdk::Backend::Status::UnavailableOther;
};

}  // namespace game
