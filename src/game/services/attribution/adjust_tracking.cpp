/*
 * Launches the attribution service and turns what it reports into log lines. InitSDK hands over
 * one configuration that holds the app token, the environment and a handler for each kind of
 * report. The handlers pass their data to shared helpers that print the fields present, and they
 * keep nothing afterwards.
 */
#include "game/services/attribution/adjust_tracking.h"

#include "engine/scene/registry.h"
#include "game/data/settings/global_setting.h"
#include "game/services/log_text.h"

namespace game {
namespace {

using Answer = sdk::Attribution::Answer;
using Field = sdk::Attribution::Field;

// An absent field leaves no line at all, while a present but empty one still prints its label.
void LogField(std::string_view label, const Field& field) {
  if (field) Log::Info("{}: {}", label, *field);
}

// The advertising id names the device, and the tracker token the install: the log only says that they came.
void LogHiddenField(std::string_view label, const Field& field) {
  if (field) Log::Info("{}: (hidden)", label);
}

void LogAnswer(std::string_view heading, const Answer& answer) {
  Log::Info("{}", heading);
  LogField("Message", answer.message);
  LogField("Timestamp", answer.timestamp);
  LogHiddenField("Adid", answer.adid);
  LogField("EventToken", answer.eventToken);
  LogField("CallbackId", answer.callbackId);
  LogField("JsonResponse", answer.jsonResponse);
}

// The retry flag is printed only for failures, since the success handlers call LogAnswer directly.
void LogFailure(std::string_view heading, const Answer& answer) {
  LogAnswer(heading, answer);
  Log::Info("WillRetry: {}", BoolText(answer.willRetry));
}

}  // namespace

REGISTER_COMPONENT(AdjustTracking);

void AdjustTracking::InitSDK() {
  sdk::Attribution::Config config;
  config.appToken = GlobalSetting::Ins()->adjustKey;
  // The environment is read once, here, so a change to the field after this call does not reach
  // the service.
  config.environment = currentEnv;
  config.isVerbose = true;
  config.onLogLine = {this, [](std::string_view line) { Log::Info("{}", line); }};
  config.receiverName = "Adjust";
  config.onSourceChanged = {this, &AttributionChangedCallback};
  config.onEventTracked = {this, &EventSuccessCallback};
  config.onEventFailed = {this, &EventFailureCallback};
  config.onSessionTracked = {this, &SessionSuccessCallback};
  config.onSessionFailed = {this, &SessionFailureCallback};
  config.onDeferredDeeplink = {this, &DeferredDeeplinkCallback};
  // The configuration is moved away, so every handler has to be set above this line.
  Service<sdk::Attribution>().Launch(std::move(config));
}

// Despite its name this removes nothing: FirebaseManager::OnTokenReceived calls it to pass on the
// push token.
void AdjustTracking::UninstallListener(std::string_view token) const {
  Service<sdk::Attribution>().SetPushToken(token);
}

void AdjustTracking::AttributionChangedCallback(const sdk::Attribution::Source& source) {
  Log::Info("Attribution changed!");
  LogField("Tracker name", source.trackerName);
  LogHiddenField("Tracker token", source.trackerToken);
  LogField("Network", source.network);
  LogField("Campaign", source.campaign);
  LogField("Adgroup", source.adgroup);
  LogField("Creative", source.creative);
  LogField("Click label", source.clickLabel);
  LogHiddenField("ADID", source.adid);
}

void AdjustTracking::EventSuccessCallback(const Answer& answer) { LogAnswer("Event tracked successfully!", answer); }

void AdjustTracking::EventFailureCallback(const Answer& answer) { LogFailure("Event tracking failed!", answer); }

void AdjustTracking::SessionSuccessCallback(const Answer& answer) {
  LogAnswer("Session tracked successfully!", answer);
}

void AdjustTracking::SessionFailureCallback(const Answer& answer) { LogFailure("Session tracking failed!", answer); }

void AdjustTracking::DeferredDeeplinkCallback(const Field& url) {
  Log::Info("Deferred deeplink reported!");
  // LogField would stay silent about a missing link, so that case gets its own line.
  if (url) {
    LogField("Deeplink URL", url);
  } else {
    Log::Info("Deeplink URL is null!");
  }
}

}  // namespace game
