/*
 * Finds the placements and priorities for a kind of ad or a network, and checks that the networks
 * in use have both. Lookups by kind go through `OfType`, which depends on the order of `AdsType`;
 * lookups by network search a list and give a pointer that callers must test.
 */
#include "game/services/ads/ads_config.h"

#include "engine/scene/content_check.h"
#include "game/data/find_by.h"
#include "game/data/settings/global_setting.h"

namespace game {
namespace {

// Picks among four things that are given in the order of `AdsType`.
template <class T>
const T& OfType(AdsType type, const T& banner, const T& inter, const T& rewarded, const T& native) {
  // Pointers avoid copies, so the result refers to the caller's own member. `at` throws if a kind
  // is added to the enum without a fourth-place successor here.
  return *std::array{&banner, &inter, &rewarded, &native}.at(ToInt(type));
}

}  // namespace

CONTENT_CHECK(StartedNetworksHavePlacements) {
  const AdsConfig& config = GlobalSetting::Ins()->adsConfig;
  for (const AdsNetwork network : {AdsNetwork::IRONSRC, AdsNetwork::APPLOVIN, AdsNetwork::ADMOB}) {
    const AdsNetworkConfig* settings = config.FindAdsNetworkConfig(network);
    for (const AdsType type : EnumValues<AdsType>()) {
      // ADMOB is checked for NATIVE alone and the other two for everything but NATIVE, which makes
      // 3 + 3 + 1 = 7 checks.
      if ((type == AdsType::NATIVE) != (network == AdsNetwork::ADMOB)) continue;
      // A network without settings fails here before its placements are read. Only the `android`
      // placements are checked.
      const bool isComplete = settings && !settings->android.Placements(type).empty() &&
                              config.Priorities(type).FindAdsNetworkConfig(network);
      problems.Require(isComplete, "GlobalSetting", "adsConfig",
                       fmt::format("{} needs a placement and a priority for {}", EnumName(network), EnumName(type)));
    }
  }
}

std::string AdTypeConfig::ToString() const { return fmt::format("{}|{}", placement, value); }

const std::vector<AdTypeConfig>& AdsPlatformConfig::Placements(AdsType type) const {
  return OfType(type, banners, interstitials, rewards, natives);
}

std::string AdsActiveConfig::ToString() const { return fmt::format("{}|{}", EnumName(adsNetwork), value); }

ActiveConfig::ActiveConfig() {
  int priority = 0;
  // The order of this list sets the defaults: ADMOB 1, KORVA 2, APPLOVIN 3, IRONSRC 4.
  for (const AdsNetwork network : {AdsNetwork::ADMOB, AdsNetwork::KORVA, AdsNetwork::APPLOVIN, AdsNetwork::IRONSRC}) {
    adsActiveConfigs.push_back({network, ++priority});
  }
}

const AdsActiveConfig* ActiveConfig::FindAdsNetworkConfig(AdsNetwork network) const {
  return FindBy(adsActiveConfigs, &AdsActiveConfig::adsNetwork, network);
}

const AdsNetworkConfig* AdsConfig::FindAdsNetworkConfig(AdsNetwork network) const {
  return FindBy(adsNetworkConfigs, &AdsNetworkConfig::adsNetwork, network);
}

const ActiveConfig& AdsConfig::Priorities(AdsType type) const {
  return OfType(type, bannerActiveConfig, interstitialActiveConfig, rewardActiveConfig, nativeActiveConfig);
}

}  // namespace game
