/*
 * Brings up the cloud backend in stages and logs the push messages that arrive. The dependency
 * check stores its status and starts a routine, which goes on to analytics, remote values and
 * messaging only if the check passed. The same status decides through IsAvailable whether events
 * are sent. Push tokens are handed on to both attribution components.
 */
#include "game/services/backend/firebase_manager.h"

#include "engine/scene/registry.h"
#include "game/services/analytics/tracking_manager.h"
#include "game/services/attribution/adjust_tracking.h"
#include "game/services/attribution/apps_flyer_tracking.h"
#include "game/services/backend/remote_config_manager.h"

namespace game {
namespace {

constexpr std::string_view kTopic = "Generic";

}  // namespace

REGISTER_COMPONENT(FirebaseManager);

void FirebaseManager::InitializeFirebase() {
  Log::Info("KIVO - InitializeFirebase");
  const auto onChecked = [this](sdk::Backend::Status status) {
    // Stored before the routine starts, because the routine reads it through IsAvailable.
    dependencyStatus = status;
    StartRoutine(InitFirebaseServices());
  };
  Service<sdk::Backend>().CheckAndFixDependencies({this, onChecked});
}

Routine FirebaseManager::InitFirebaseServices() {
  // Waiting for the end of the frame keeps the start-up work out of the check's own callback.
  co_await EndOfFrame();
  if (!IsAvailable()) {
    Log::Error("Could not resolve all Firebase dependencies: {}", EnumName(dependencyStatus));
    co_return;
  }
  Log::Info("KIVO - FIREBASE INIT");
  TrackingManager::Ins()->InitializeFirebase();
  // The defaults are set before the fetch starts, and they come from the preferences that a
  // successful fetch later overwrites.
  RemoteConfigManager::Ins()->InitializeFirebase();
  RemoteConfigManager::Ins()->FetchDataAsync();
  InitializeMessaging();
}

void FirebaseManager::InitializeMessaging() {
  // The callback keeps only a view of the operation's name until the task ends, so pass text that
  // lives that long, such as a literal.
  const auto logEnd = [this](std::string_view operation) -> Callback<const sdk::TaskResult&> {
    return {this, [operation](const sdk::TaskResult& task) { LogTaskCompletion(task, operation); }};
  };
  auto& messaging = Service<sdk::PushMessaging>();
  // The listeners are in place before the subscription and the permission request, so what these
  // bring finds a receiver.
  messaging.Listen({this, &FirebaseManager::OnMessageReceived}, {this, &FirebaseManager::OnTokenReceived});
  messaging.Subscribe(kTopic, logEnd("SubscribeAsync"));
  Log::Info("Firebase Messaging Initialized");
  messaging.RequestPermission(logEnd("RequestPermissionAsync"));
}

void FirebaseManager::OnMessageReceived(const sdk::PushMessage& message) {
  Log::Info("Received a new message");
  if (message.notification) {
    Log::Info("title: {}", message.notification->title);
    Log::Info("body: {}", message.notification->body);
  }
  if (!message.from.empty()) Log::Info("from: {}", message.from);
  if (message.link) Log::Info("link: {}", *message.link);
  if (!message.data.empty()) Log::Info("data:");
  for (const auto& [key, value] : message.data) Log::Info("  {}: {}", key, value);
}

void FirebaseManager::OnTokenReceived(const std::string& token) {
  Log::Info("Received a registration token");
  AppsFlyerTracking::Ins()->UninstallListener(token);
  AdjustTracking::Ins()->UninstallListener(token);
}

bool FirebaseManager::LogTaskCompletion(const sdk::TaskResult& task, std::string_view operation) {
  using State = sdk::TaskResult::State;
  if (task.state == State::Canceled) Log::Info("{} canceled.", operation);
  if (task.state == State::Completed) Log::Info("{} completed", operation);
  if (task.state == State::Failed) {
    Log::Info("{} encounted an error.", operation);
    // An error with code 7 and text "timeout" logs as "Error.7: timeout"; without a code only the
    // text is printed.
    for (const auto& [code, text] : task.errors) Log::Info("{}{}", code ? fmt::format("Error.{}: ", *code) : "", text);
  }
  return task.state == State::Completed;
}

}  // namespace game
