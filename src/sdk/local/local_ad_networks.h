/*
 * Declares ad networks and a host that answer from house ads and the outside world instead of a
 * server. They share `StandIn` for records and delayed answers, and `HouseAdSlot` for what stays
 * on screen. Full-screen readiness has two parts: a flag or unit left by an earlier load, and a
 * fresh look at whether ads can load now, so an ad that was ready can stop being so.
 */
#pragma once

#include <map>

#include "sdk/ad_networks.h"
#include "sdk/device.h"
#include "sdk/local/stand_in.h"
#include "sdk/native_ad_network.h"

namespace sdk {

// A house ad that stays on screen from `Show` to `Hide`.
class HouseAdSlot {
 public:
  explicit HouseAdSlot(std::string_view prefabName) : prefabName(prefabName) {}

  void Show();
  void Hide();

 private:
  // A view, not a copy: the text must outlive the slot, as the literals below do.
  std::string_view prefabName;
  // Unset while hidden.
  Ref<Node> node;
};

// Its banner always stands at the bottom.
class LocalPrimaryAdNetwork final : public PrimaryAdNetwork, public StandIn {
 public:
  LocalPrimaryAdNetwork() : StandIn("primary ads") {}

  void Initialize(std::string_view appKey, const std::vector<AdUnit>& units) override;
  void ValidateIntegration() override { Record("validate integration"); }
  void EnableDebugOutput() override { Record("enable debug output"); }
  void SetApplicationPaused(bool isPaused) override { Record("application paused {}", isPaused); }

  // Replaces the earlier set as a whole. The answer to a load uses the reports held when it
  // arrives.
  void Subscribe(InterstitialReports reports) override { interstitial = std::move(reports); }
  void LoadInterstitial() override;
  [[nodiscard]] bool IsInterstitialReady() const override { return isInterstitialLoaded && HasAds(); }
  void ShowInterstitial() override;

  void Subscribe(RewardedReports reports) override { rewarded = std::move(reports); }
  [[nodiscard]] bool IsRewardedVideoAvailable() const override { return isRewardedLoaded && HasAds(); }
  void ShowRewardedVideo() override;

  void Subscribe(BannerReports reports) override { banner = std::move(reports); }
  void LoadBanner(BannerPosition position) override;
  void DisplayBanner() override;
  void HideBanner() override;

 private:
  // `primaryNetworkHasAds` silences only this network; the others here look at `AdsCanLoad` alone.
  [[nodiscard]] static bool HasAds() { return AdsCanLoad() && Outside().primaryNetworkHasAds; }
  // One handler that makes two reports.
  [[nodiscard]] Callback<> Both(Callback<> first, Callback<> second);
  void RefillRewarded();
  void RefreshBanner();

  InterstitialReports interstitial;
  RewardedReports rewarded;
  BannerReports banner;
  HouseAdSlot bannerSlot{"BannerAd"};
  bool isInterstitialLoaded = false;
  bool isRewardedLoaded = false;
  bool isBannerLoaded = false;
  // What the game last asked for, kept apart from loading so that `DisplayBanner` can come first.
  bool isBannerWanted = false;
};

class LocalSecondaryAdNetwork final : public SecondaryAdNetwork, public StandIn {
 public:
  LocalSecondaryAdNetwork() : StandIn("secondary ads") {}

  void Initialize(std::string_view sdkKey, Callback<> onInitialized) override;

  void Subscribe(Format format, Reports reports) override { formats[format].reports = std::move(reports); }
  void Load(Format format, std::string_view adUnit) override;
  [[nodiscard]] bool IsReady(Format format, std::string_view adUnit) const override;
  void Show(Format format, std::string_view adUnit) override;

  void CreateBanner(std::string_view adUnit, BannerPosition position, Color background) override;
  void ShowBanner(std::string_view adUnit) override;
  void HideBanner(std::string_view adUnit) override;

 private:
  // One format's handlers and its single loaded unit. An entry appears on first use by
  // `Subscribe`, `Load` or `Show`.
  struct FormatState {
    Reports reports;
    // Unset before a successful load, after a failed one and after a show.
    std::optional<std::string> loadedUnit;
  };

  // Pending answers hold references to the entries, so the container must not move them.
  std::map<Format, FormatState> formats;
  HouseAdSlot bannerSlot{"BannerAd"};
};

class LocalNativeAdNetwork final : public NativeAdNetwork, public StandIn {
 public:
  LocalNativeAdNetwork() : StandIn("native ads") {}

  void Initialize(std::string_view /*applicationId*/) override { Record("initialize"); }
  void Load(std::string_view adUnit, Callback<std::shared_ptr<NativeAd>> onLoaded,
            Callback<const std::string&> onFailed) override;
};

// Its native-ad view is a card near the bottom of the screen.
class LocalHostActivity final : public HostActivity, public StandIn {
 public:
  LocalHostActivity() : StandIn("host") {}

  void Post(std::string_view method, const std::vector<std::string>& arguments) override;

 private:
  HouseAdSlot card{"HostNativeAd"};
  // The answer to the last "InitAds" or "LoadNativeAds"; "ShowNativeAds" goes by this and not by
  // the present state.
  bool hasAds = false;
};

}  // namespace sdk
