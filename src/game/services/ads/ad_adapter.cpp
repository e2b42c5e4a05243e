/*
 * Gives ad network adapters their shared link to the manager. Construction looks up the network's
 * settings and builds its display objects, throwing a ContentError if content lacks them. After
 * that, showing an ad logs it and stamps the time, and closing or failing reports a result through
 * Complete to the manager's callback.
 */
#include "game/services/ads/ad_adapter.h"

#include "game/data/settings/global_setting.h"
#include "sdk/app_info.h"

namespace game {
namespace {

[[noreturn]] void FailOnMissing(AdsNetwork network, std::string_view what) {
  throw ContentError("GlobalSetting.json", "adsConfig", fmt::format("{} lacks {}", EnumName(network), what));
}

const AdsPlatformConfig& SettingsOf(AdsNetwork network) {
  const AdsNetworkConfig* config = GlobalSetting::Ins()->adsConfig.FindAdsNetworkConfig(network);
  if (!config) FailOnMissing(network, "its settings");
  return config->android;
}

}  // namespace

AdAdapter::AdAdapter(AdsManager& manager, AdsNetwork network)
    : manager(manager), network(network), settings(SettingsOf(network)) {}

bool AdAdapter::IsDevelopmentBuild() { return Service<sdk::AppInfo>().isDevelopmentBuild; }

sdk::BannerPosition AdAdapter::BannerPosition() {
  return AdsManager::AD_BANNER_POSITION == AdsDisplayBannerPosition::TOP ? sdk::BannerPosition::Top
                                                                         : sdk::BannerPosition::Bottom;
}

// Reads network and settings, so it may run only once the AdAdapter base is constructed.
// FullScreenAdapter calls it from its member initialisers, and therefore needs a placement and a
// priority for all three kinds.
AdsDisplayObj AdAdapter::MakeDisplay(AdsType type, bool isLoaded) const {
  const AdsActiveConfig* priority = GlobalSetting::Ins()->adsConfig.Priorities(type).FindAdsNetworkConfig(network);
  if (!priority || settings.Placements(type).empty()) FailOnMissing(network, "a placement or a priority");
  return {{*priority}, settings.Placements(type), isLoaded};
}

Callback<> AdAdapter::Logged(std::string line, std::function<void()> action) {
  // The handler owns the line and the action, so both outlive the call that made them. An empty
  // action leaves a handler that only logs.
  return {this, [line = std::move(line), action = std::move(action)] {
            Log::Info("{}", line);
            if (action) action();
          }};
}

void AdAdapter::BeginShow(AdsDisplayObj& display, std::string_view line) {
  Log::Info("{}", line);
  display.adsNetworkObj.lastShown = DateTime::UtcNow();
}

void AdAdapter::BeginBannerShow(AdsDisplayObj& banner, std::string_view line) const {
  BeginShow(banner, line);
  // Removing before adding is what moves the banner to the back without listing it twice.
  Registry().RemoveAdsDisplayObj(AdsType::BANNER, banner);
  Registry().AddAdsDisplayObj(AdsType::BANNER, banner);
}

void AdAdapter::FreezeFor(AdsType type) const {
  if (manager.IsAwaitingEnd(type)) manager.freeze.Hold(type);
}

void AdAdapter::Complete(AdsType type, bool isSuccess, AdError error) const {
  manager.ShowVideoAdsDoneCallback(isSuccess, error, type == AdsType::INTER);
}

void AdAdapter::CompleteClosed(AdsType type) const {
  // An interstitial succeeds just by closing; a rewarded ad needs the flag that GrantReward sets,
  // so the reward must be reported before the close.
  Complete(type, type == AdsType::INTER || manager.isFinishedRewardVideo, AdError::NONE);
}

bool FullScreenAdapter::CheckShowBanner(std::string_view line) {
  if (IsCurrentBanner(banner)) return true;
  Log::Info("{}", line);
  banner.RecordForceChangeNetwork();
  banner.HideAds();
  return false;
}

}  // namespace game
