/*
 * Declares the attribution component, whose handlers are static because they only log and touch no
 * member.
 */
#pragma once

#include "game/framework/singleton/singleton.h"
#include "sdk/attribution.h"

namespace game {

// Starts the attribution service, hands it the push token, and logs what it reports.
class AdjustTracking : public SingletonMono<AdjustTracking> {
 public:
  // Set currentEnv before this call, which copies it into the launch configuration.
  void InitSDK();
  void UninstallListener(std::string_view token) const;

  static void AttributionChangedCallback(const sdk::Attribution::Source& source);
  static void EventSuccessCallback(const sdk::Attribution::Answer& answer);
  static void EventFailureCallback(const sdk::Attribution::Answer& answer);
  static void SessionSuccessCallback(const sdk::Attribution::Answer& answer);
  static void SessionFailureCallback(const sdk::Attribution::Answer& answer);
  static void DeferredDeeplinkCallback(const sdk::Attribution::Field& url);

  FIELDS(currentEnv)

 private:
  // Reports go to the sandbox environment unless this field is given another value before InitSDK
  // runs.
  sdk::Attribution::Environment currentEnv = sdk::Attribution::Environment::Sandbox;
};

}  // namespace game
