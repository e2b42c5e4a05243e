#pragma once

#include "game/services/ads/ads_display_obj.h"
#include "game/services/ads/ads_manager.h"
#include "sdk/ad_networks.h"

namespace game {

// The manager's side of one ad network. An adapter starts its network when it is constructed, owns the display objects
// of the kinds that it serves, and turns the network's reports into the manager's state.
class AdAdapter : public Owner {
 protected:
  AdAdapter(AdsManager& manager, AdsNetwork network);

  [[nodiscard]] static bool IsDevelopmentBuild();
  [[nodiscard]] static sdk::BannerPosition BannerPosition();
  [[nodiscard]] AdsDisplayObj MakeDisplay(AdsType type, bool isLoaded) const;

  // A handler that writes the line and then does `action`.
  [[nodiscard]] Callback<> Logged(std::string line, std::function<void()> action = {});
  static void BeginShow(AdsDisplayObj& display, std::string_view line);
  // Sends the banner to the back of the registry, as one that was just shown.
  void BeginBannerShow(AdsDisplayObj& banner, std::string_view line) const;
  void Complete(AdsType type, bool isSuccess, AdError error) const;
  // A rewarded ad succeeds only if its reward came first.
  void CompleteClosed(AdsType type) const;
  void GrantReward() const { manager.isFinishedRewardVideo = true; }

  [[nodiscard]] AdsRegistry& Registry() const { return manager.registry; }
  // Holds game time and audio still for an ad of this kind, unless the manager has already heard its end: a report
  // that comes late must not freeze the game for good.
  void FreezeFor(AdsType type) const;
  [[nodiscard]] bool IsCurrentBanner(const AdsDisplayObj& banner) const { return manager.currentBannerAds == &banner; }
  void ForceChangeBanner() const { manager.forceChangeBanner = true; }

  AdsManager& manager;
  const AdsNetwork network;
  const AdsPlatformConfig& settings;
};

// An adapter that serves interstitials and rewarded ads.
class FullScreenAdapter : public AdAdapter {
 public:
  [[nodiscard]] AdsDisplayObj& Display(AdsType type) { return type == AdsType::INTER ? interstitial : rewarded; }
  // A development build always has an ad.
  [[nodiscard]] bool IsReady(AdsType type) { return IsDevelopmentBuild() || HasAd(type); }

 protected:
  FullScreenAdapter(AdsManager& manager, AdsNetwork network) : AdAdapter(manager, network) {}
  ~FullScreenAdapter() = default;

  [[nodiscard]] virtual bool HasAd(AdsType type) = 0;
  // False, with the line in the log and the banner given up, when the manager has moved on to another.
  bool CheckShowBanner(std::string_view line);

  AdsDisplayObj interstitial = MakeDisplay(AdsType::INTER, true);
  AdsDisplayObj rewarded = MakeDisplay(AdsType::REWARDED, true);
  AdsDisplayObj banner = MakeDisplay(AdsType::BANNER, true);
};

}  // namespace game
