// The designer's settings of the ad networks: their keys, placements and priorities.
#pragma once

#include <string>
#include <vector>

#include "game/data/base_data.h"
#include "game/services/ads/ads_enums.h"

namespace game {

// One placement or ad unit, with its share of the priority.
struct AdTypeConfig {
  [[nodiscard]] std::string ToString() const;

  std::string placement;
  int value = 200;
  FIELDS(placement, value)
};

struct AdsPlatformConfig {
  [[nodiscard]] const std::vector<AdTypeConfig>& Placements(AdsType type) const;

  std::string sdkKey;
  std::string rewardUsername;
  // Each in the order of rotation.
  std::vector<AdTypeConfig> interstitials;
  std::vector<AdTypeConfig> rewards;
  std::vector<AdTypeConfig> banners;
  std::vector<AdTypeConfig> natives;
  FIELDS(sdkKey, rewardUsername, interstitials, rewards, banners, natives)
};

struct AdsNetworkConfig : BaseData {
  using BaseData::BaseData;

  AdsNetwork adsNetwork{};
  AdsPlatformConfig android;
  AdsPlatformConfig ios;
  FIELDS_EXTENDING(BaseData, adsNetwork, android, ios)
};

// A network's priority for one kind of ad; lower comes first.
struct AdsActiveConfig {
  [[nodiscard]] std::string ToString() const;

  AdsNetwork adsNetwork{};
  int value = 0;
  FIELDS(adsNetwork, value)
};

struct ActiveConfig {
  // With the usual priorities of the four networks.
  ActiveConfig();

  [[nodiscard]] const AdsActiveConfig* FindAdsNetworkConfig(AdsNetwork network) const;

  std::vector<AdsActiveConfig> adsActiveConfigs;
  FIELDS(adsActiveConfigs)
};

struct AdsConfig {
  [[nodiscard]] const AdsNetworkConfig* FindAdsNetworkConfig(AdsNetwork network) const;
  [[nodiscard]] const ActiveConfig& Priorities(AdsType type) const;

  std::vector<AdsNetworkConfig> adsNetworkConfigs;
  ActiveConfig interstitialActiveConfig;
  ActiveConfig rewardActiveConfig;
  ActiveConfig bannerActiveConfig;
  ActiveConfig nativeActiveConfig;

  // Carried only: pacing comes from the remote values and from the constants of `AdsManager`.
  int extraWeightPerShown = 150;
  int interstitialInterval = 90;
  int interstitialfree = 0;
  int interstitialResumeDelay = 60;
  int interstitialInit = 60;
  bool showBanner = true;
  AdsDisplayBannerPosition displayBannerPosition = AdsDisplayBannerPosition::BOTTOM;
  int adsRotateInvertal = 15;
  int bannerRotateInterval = 60;
  int maxBannerLoadFailed = 3;
  int maxBannerRotateFailed = 2;

  FIELDS(adsNetworkConfigs, interstitialActiveConfig, rewardActiveConfig, bannerActiveConfig, nativeActiveConfig,
         extraWeightPerShown, interstitialInterval, interstitialfree, interstitialResumeDelay, interstitialInit,
         showBanner, displayBannerPosition, adsRotateInvertal, bannerRotateInterval, maxBannerLoadFailed,
         maxBannerRotateFailed)
};

}  // namespace game
