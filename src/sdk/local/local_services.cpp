#include "sdk/local/local_services.h"

#include "sdk/app_info.h"
#include "sdk/local/local_ad_networks.h"
#include "sdk/local/local_backend.h"
#include "sdk/local/local_device.h"
#include "sdk/local/local_settings.h"
#include "sdk/local/local_trackers.h"

namespace sdk {
namespace {

// Provides one per-run object under each interface listed, so the four faces of `LocalBackend`
// share their state.
template <class Local, class... Interfaces>
void Install() {
  (Provide<Interfaces>(PerRun<Local>()), ...);
}

}  // namespace

void InstallLocalServices() {
  // Comes first, ahead of the services that write to the log.
  BeginServiceLog();
  const LocalSettings& settings = LocalSettings::Get();
  PerRun<AppInfo>() = {settings.packageIdentifier, settings.productName, MATCHSTICK_VERSION, "local-device"};
  Install<AppInfo, AppInfo>();
  Install<LocalPrimaryAdNetwork, PrimaryAdNetwork>();
  Install<LocalSecondaryAdNetwork, SecondaryAdNetwork>();
  Install<LocalNativeAdNetwork, NativeAdNetwork>();
  Install<LocalHostActivity, HostActivity>();
  Install<LocalBackend, Backend, BackendAnalytics, RemoteValues, PushMessaging>();
  Install<LocalProgressAnalytics, ProgressAnalytics>();
  Install<LocalEngineAnalytics, EngineAnalytics>();
  Install<LocalAttribution, Attribution>();
  Install<LocalSocialNetwork, SocialNetwork>();
  Install<LocalWeb, Reachability, WebClient, UrlOpener>();
  Install<LocalReminders, LocalNotifications>();
}

}  // namespace sdk
