/*
 * Asks the host for 60 frames a second, sets the log, and starts the services through their
 * singletons.
 */
#include "game/framework/boot/start_up.h"

#include "engine/scene/world.h"
#include "game/framework/boot/launch_options.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/analytics/tracking_manager.h"
#include "game/services/backend/firebase_manager.h"
#include "game/services/notifications/push_notification_manager.h"

namespace game {

void ConfigureEngine(bool isShowLog) {
  constexpr int kFrameRate = 60;
  PerRun<HostRequests>().targetFrameRate = kFrameRate;
  // Either request is enough; a false on one side does not switch off what the other asks for.
  Log::SetEnabled(isShowLog || PerRun<LaunchOptions>().isShowLog);
}

void LaunchServices() {
  FirebaseManager::Ins()->InitializeFirebase();
  PushNotificationManager::Ins()->initNotification();
  TrackingManager::Ins()->InitTracking();
  AdsManager::Ins()->InitAds();
}

}  // namespace game
