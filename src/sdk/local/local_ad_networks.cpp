/*
 * Plays the part of the ad networks with house ads. Requests are recorded, and load results come
 * back through `Later`, which reads the outside world at the time of the answer, not of the
 * request. Full-screen shows go to `FullScreenAd::Present` with the subscribed reports, so
 * subscribe before showing. A full-screen load serves one show, whatever its outcome. Banners and
 * the native card go through `HouseAdSlot`, which holds at most one node.
 */
#include "sdk/local/local_ad_networks.h"

#include "engine/scene/node.h"
#include "sdk/local/house_ad_view.h"
#include "sdk/local/local_settings.h"

namespace sdk {
namespace {

using Kind = FullScreenAd::Kind;

constexpr int kNoFillCode = 1;
constexpr int kCannotShowCode = 2;

// Takes its texts and pictures from the house ad and the settings when made. `Destroy` only sets a
// flag: the assets stay readable, but `Register` answers false from then on.
class LocalNativeAd final : public NativeAd {
 public:
  explicit LocalNativeAd(const HouseAd& ad) {
    const LocalSettings& settings = LocalSettings::Get();
    assets.images.push_back(ad.picture);
    assets.choicesLogo = settings.choicesLogo;
    assets.headline = ad.headline;
    assets.body = ad.body;
    assets.callToAction = settings.callToAction;
    assets.advertiser = settings.productName;
    assets.starRating = ad.stars;
  }

  [[nodiscard]] const Assets& GetAssets() const override { return assets; }
  [[nodiscard]] std::string MediationAdapterName() const override { return "HouseAds"; }
  // A house ad leads nowhere, so it has no taps to listen for.
  [[nodiscard]] bool Register(Part /*part*/, Node& /*node*/) override { return !isDestroyed; }
  void RegisterImages(const std::vector<Node*>& /*nodes*/) override {}
  void Destroy() override { isDestroyed = true; }
  [[nodiscard]] bool IsDestroyed() const override { return isDestroyed; }

 private:
  Assets assets;
  bool isDestroyed = false;
};

}  // namespace

// A second call keeps the ad already up; only a `Show` after `Hide` brings the next one in the
// rotation.
void HouseAdSlot::Show() {
  if (!node) node = &HouseAdView::Open(prefabName);
}

void HouseAdSlot::Hide() {
  if (node) std::exchange(node, nullptr)->Destroy();
}

void LocalPrimaryAdNetwork::Initialize(std::string_view /*appKey*/, const std::vector<AdUnit>& units) {
  std::string names;
  // Each name brings its own space, so an empty list records plain "initialize".
  for (const AdUnit unit : units) names += " " + EnumName(unit);
  Record("initialize{}", names);
  RefillRewarded();
}

Callback<> LocalPrimaryAdNetwork::Both(Callback<> first, Callback<> second) {
  return {this, [first = std::move(first), second = std::move(second)] {
            first();
            second();
          }};
}

void LocalPrimaryAdNetwork::LoadInterstitial() {
  Record("load interstitial");
  Later([this] {
    isInterstitialLoaded = HasAds();
    if (isInterstitialLoaded) {
      interstitial.ready();
    } else {
      interstitial.loadFailed();
    }
  });
}

void LocalPrimaryAdNetwork::ShowInterstitial() {
  Record("show interstitial");
  FullScreenAd::Present(Kind::Interstitial, IsInterstitialReady(),
                        {.opened = Both(interstitial.opened, interstitial.showSucceeded),
                         .closed = interstitial.closed,
                         .failed = interstitial.showFailed});
  // Cleared only after `Present` has been given the readiness. A failed show uses up the load too.
  isInterstitialLoaded = false;
}

// The next video is fetched while this one plays.
void LocalPrimaryAdNetwork::ShowRewardedVideo() {
  Record("show rewarded");
  // `ended` is tied to the reward, so a video closed early reports neither.
  FullScreenAd::Present(Kind::Rewarded, IsRewardedVideoAvailable(),
                        {.opened = Both(rewarded.opened, rewarded.started),
                         .rewarded = Both(rewarded.ended, rewarded.rewarded),
                         .closed = rewarded.closed,
                         .failed = rewarded.showFailed});
  isRewardedLoaded = false;
  RefillRewarded();
}

void LocalPrimaryAdNetwork::RefillRewarded() {
  Later([this] {
    // Set even when there are no ads. `IsRewardedVideoAvailable` tests that as well, so the report
    // is then false, and the video becomes available once ads return, without another load.
    isRewardedLoaded = true;
    rewarded.availabilityChanged(IsRewardedVideoAvailable());
  });
}

void LocalPrimaryAdNetwork::LoadBanner(BannerPosition position) {
  Record("load banner {}", EnumName(position));
  Later([this] {
    isBannerLoaded = HasAds();
    // Comes before the report, so a handler finds a wanted banner already up.
    RefreshBanner();
    if (const std::function<void()> report = isBannerLoaded ? banner.loaded : banner.loadFailed) report();
  });
}

void LocalPrimaryAdNetwork::DisplayBanner() {
  Record("display banner");
  isBannerWanted = true;
  RefreshBanner();
}

void LocalPrimaryAdNetwork::HideBanner() {
  Record("hide banner");
  isBannerWanted = false;
  RefreshBanner();
}

// Loading and displaying may come in either order. `DisplayBanner` before the load answers shows
// nothing yet; the answer then sets `isBannerLoaded` and the same test passes. A reload that fails
// takes the banner down.
void LocalPrimaryAdNetwork::RefreshBanner() {
  if (isBannerLoaded && isBannerWanted) {
    bannerSlot.Show();
  } else {
    bannerSlot.Hide();
  }
}

void LocalSecondaryAdNetwork::Initialize(std::string_view /*sdkKey*/, Callback<> onInitialized) {
  Record("initialize");
  Later(onInitialized);
}

void LocalSecondaryAdNetwork::Load(Format format, std::string_view adUnit) {
  Record("load {} {}", EnumName(format), adUnit);
  // The reference stays valid because a `std::map` never moves its entries; the unit is copied
  // since the view may not outlive the call. Each format remembers one unit: after loads of "a"
  // and then "b", only "b" can be ready.
  Later([&state = formats[format], unit = std::string(adUnit)] {
    state.loadedUnit = AdsCanLoad() ? std::optional(unit) : std::nullopt;
    if (state.loadedUnit) {
      state.reports.loaded();
    } else {
      state.reports.loadFailed(kNoFillCode);
    }
  });
}

bool LocalSecondaryAdNetwork::IsReady(Format format, std::string_view adUnit) const {
  const auto state = formats.find(format);
  return state != formats.end() && state->second.loadedUnit == adUnit && AdsCanLoad();
}

void LocalSecondaryAdNetwork::Show(Format format, std::string_view adUnit) {
  Record("show {} {}", EnumName(format), adUnit);
  FormatState& state = formats[format];
  FullScreenAd::Present(format == Format::Rewarded ? Kind::Rewarded : Kind::Interstitial, IsReady(format, adUnit),
                        {.opened = state.reports.displayed,
                         .rewarded = state.reports.rewardReceived,
                         .closed = state.reports.hidden,
                         .failed = {this, [&state] { state.reports.displayFailed(kCannotShowCode); }}});
  // `Present` has its answer from `IsReady` by now, so the unit can be forgotten.
  state.loadedUnit.reset();
}

void LocalSecondaryAdNetwork::CreateBanner(std::string_view adUnit, BannerPosition position, Color /*background*/) {
  Record("create banner {} {}", adUnit, EnumName(position));
}

void LocalSecondaryAdNetwork::ShowBanner(std::string_view adUnit) {
  Record("show banner {}", adUnit);
  if (AdsCanLoad()) bannerSlot.Show();
}

void LocalSecondaryAdNetwork::HideBanner(std::string_view adUnit) {
  Record("hide banner {}", adUnit);
  bannerSlot.Hide();
}

void LocalNativeAdNetwork::Load(std::string_view adUnit, Callback<std::shared_ptr<NativeAd>> onLoaded,
                                Callback<const std::string&> onFailed) {
  Record("load {}", adUnit);
  Later([onLoaded = std::move(onLoaded), onFailed = std::move(onFailed)] {
    if (AdsCanLoad()) {
      // The rotation moves on only when an ad is served.
      onLoaded(std::make_shared<LocalNativeAd>(LocalSettings::NextHouseAd()));
    } else {
      onFailed("no fill");
    }
  });
}

// The arguments hold account keys.
void LocalHostActivity::Post(std::string_view method, const std::vector<std::string>& /*arguments*/) {
  Record("{}", method);
  Later([this, method = std::string(method)] {
    // Decided here and kept until the next of these two calls, so "ShowNativeAds" shows nothing
    // before one of them has found ads.
    if (method == "InitAds" || method == "LoadNativeAds") hasAds = AdsCanLoad();
    if (method == "ShowNativeAds" && hasAds) card.Show();
    if (method == "HideNativeAds") card.Hide();
  });
}

}  // namespace sdk
