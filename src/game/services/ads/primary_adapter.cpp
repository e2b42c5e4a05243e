/*
 * Connects one ad network's reports to the shared show flow for interstitials, rewarded videos and
 * banners. The constructor initialises the service, subscribes the reports and lists the three
 * display objects, then asks for the first interstitial. A full-screen show starts in a ShowAds
 * callback, freezes the game and ends in a closed or failed report. Interstitials are loaded again
 * after closing or a failed load, while a failed banner goes through a timed retry that may end in
 * a change of network.
 */
#include "game/services/ads/primary_adapter.h"

#include "game/services/ads/main_thread_queue.h"
#include "game/services/analytics/tracking_manager.h"
#include "game/services/log_text.h"

namespace game {
namespace {

using AdUnit = sdk::PrimaryAdNetwork::AdUnit;

constexpr const char* kTrackingName = "ironsrc";
constexpr int kInterstitialLoadDelay = 1;
constexpr float kBannerRetryDelay = 1;

// A handler for a report that may come on any thread. That thread only copies pointers; the callback, which is not safe
// there, is touched on the main loop alone.
std::function<void()> OnMainThread(Callback<> handler) {
  // The queue is looked up while the handler is built, so the reporting thread doesn't call into
  // AdsManager. It is captured by reference and must outlive the network's reports.
  return [&queue = AdsManager::ExecuteOnMainThread(), shared = std::make_shared<const Callback<>>(std::move(handler))] {
    queue.Enqueue([shared] { (*shared)(); });
  };
}

}  // namespace

PrimaryAdapter::PrimaryAdapter(AdsManager& manager) : FullScreenAdapter(manager, AdsNetwork::IRONSRC) {
  service.Initialize(settings.sdkKey, {AdUnit::RewardedVideo, AdUnit::Interstitial, AdUnit::Banner});
  SetUpInterstitial();
  SetUpRewarded();
  SetUpBanner();
  // Comes after the subscriptions, so that the ready or failed report of this first load has a
  // handler.
  LoadInter();
  if (Log::IsEnabled()) {
    service.ValidateIntegration();
    service.EnableDebugOutput();
  }
}

void PrimaryAdapter::ReportImpression(const std::optional<sdk::PrimaryAdNetwork::Impression>& impression) {
  Log::Info("KIVO - SHOW AD SUCCESS IMPRESSIONDATA IRONSRC");
  // An impression without data is logged but not tracked.
  if (!impression) return;
  // The network's name is sent both as the SDK and as the medium, and the revenue goes out as text
  // in dollars.
  TrackingManager::Ins()->sendTrackingAdImpression(kTrackingName, kTrackingName, impression->adNetwork,
                                                   impression->adUnit, impression->instanceName, "USD",
                                                   fmt::format("{}", impression->revenue));
}

bool PrimaryAdapter::HasAd(AdsType type) {
  // Any kind other than an interstitial is answered as a rewarded video.
  return type == AdsType::INTER ? service.IsInterstitialReady() : service.IsRewardedVideoAvailable();
}

// Empties the member before calling, so a later load, or one reported during the call, can't run
// it a second time.
void PrimaryAdapter::NoteAdLoaded() { std::exchange(afterLoadAdDone, nullptr)(); }

Callback<> PrimaryAdapter::Freezing(AdsType type, std::string line) {
  return Logged(std::move(line), [this, type] { FreezeFor(type); });
}

Callback<> PrimaryAdapter::Failing(AdsType type, std::string line) {
  return Logged(std::move(line), [this, type] { Complete(type, false, AdError::SHOW_FAIL); });
}

void PrimaryAdapter::SetUpInterstitial() {
  sdk::PrimaryAdNetwork::InterstitialReports reports;
  reports.ready = Logged("KIVO - LOAD INTER AD SUCCESS IRONSRC", [this] { NoteAdLoaded(); });
  // There is no limit on attempts: each failure asks again, and the delay in LoadInter keeps them
  // apart.
  reports.loadFailed = Logged("KIVO - LOAD INTER AD FAILED IRONSRC", [this] { LoadInter(); });
  reports.opened = Freezing(AdsType::INTER, "KIVO - SHOW INTER AD OPENDED IRONSRC");
  reports.showSucceeded = Freezing(AdsType::INTER, "KIVO - SHOW INTER AD SUCCESS IRONSRC");
  reports.clicked = Logged("KIVO - SHOW INTER AD CLICKED IRONSRC");
  reports.showFailed = Failing(AdsType::INTER, "KIVO - SHOW INTER AD FAILED IRONSRC");
  reports.closed = {this, &PrimaryAdapter::OnInterstitialClosed};
  service.Subscribe(std::move(reports));
  interstitial.ShowAds = {this, &PrimaryAdapter::ShowInterstitial};
  Registry().AddAdsDisplayObj(AdsType::INTER, interstitial);
}

void PrimaryAdapter::LoadInter() {
  if (interstitialLoad.IsRunning()) return;
  const Callback<> load{this, [this] { service.LoadInterstitial(); }};
  interstitialLoad = manager.StartRoutine(AdsManager::WaitForSec(kInterstitialLoadDelay, load));
}

void PrimaryAdapter::ShowInterstitial() {
  BeginShow(interstitial, "KIVO - SHOW INTER AD START IRONSRC");
  // TrackingManager picks the network of its ad events by this name, so it must be set before the
  // show is tracked.
  TrackingManager::Ins()->currentAdSdk = kTrackingName;
  if (IsDevelopmentBuild()) {
    // Nothing is shown in a development build; going straight to the closed handler completes the
    // request and still asks for the next load.
    OnInterstitialClosed();
    return;
  }
  // Freezes before the network is called, without waiting for its opened report.
  FreezeFor(AdsType::INTER);
  service.ShowInterstitial();
}

void PrimaryAdapter::OnInterstitialClosed() {
  Log::Info("KIVO - SHOW INTER AD CLOSED IRONSRC");
  CompleteClosed(AdsType::INTER);
  LoadInter();
}

void PrimaryAdapter::SetUpRewarded() {
  sdk::PrimaryAdNetwork::RewardedReports reports;
  reports.availabilityChanged = {this, &PrimaryAdapter::OnRewardedAvailable};
  reports.opened = Freezing(AdsType::REWARDED, "KIVO - SHOW REWARD AD OPENED IRONSRC");
  reports.started = Freezing(AdsType::REWARDED, "KIVO - SHOW REWARD AD STARTED IRONSRC");
  reports.ended = Logged("KIVO - SHOW REWARD AD ENDED IRONSRC");
  reports.clicked = Logged("KIVO - SHOW REWARD AD CLICKED IRONSRC");
  reports.rewarded = {this, &PrimaryAdapter::OnRewarded};
  reports.showFailed = Failing(AdsType::REWARDED, "KIVO - SHOW REWARD AD FAILED IRONSRC");
  reports.closed = {this, &PrimaryAdapter::OnRewardedClosed};
  service.Subscribe(std::move(reports));
  rewarded.ShowAds = {this, &PrimaryAdapter::ShowRewarded};
  Registry().AddAdsDisplayObj(AdsType::REWARDED, rewarded);
}

void PrimaryAdapter::ShowRewarded() {
  BeginShow(rewarded, "KIVO - SHOW REWARD AD IRONSRC START");
  TrackingManager::Ins()->currentAdSdk = kTrackingName;
  if (IsDevelopmentBuild()) {
    // Plays both reports by hand, the reward before the close, so the request runs through the
    // same two handlers as a watched ad.
    OnRewarded();
    OnRewardedClosed();
    return;
  }
  FreezeFor(AdsType::REWARDED);
  service.ShowRewardedVideo();
}

void PrimaryAdapter::OnRewardedAvailable(bool isAvailable) {
  Log::Info("KIVO - LOAD REWARD AD AVAILABILITY IRONSRC {}", BoolText(isAvailable));
  if (isAvailable) NoteAdLoaded();
}

void PrimaryAdapter::OnRewarded() const {
  Log::Info("KIVO - SHOW REWARD AD REWARDED IRONSRC");
  GrantReward();
}

void PrimaryAdapter::OnRewardedClosed() const {
  Log::Info("KIVO - SHOW REWARD AD CLOSED IRONSRC");
  CompleteClosed(AdsType::REWARDED);
}

void PrimaryAdapter::SetUpBanner() {
  sdk::PrimaryAdNetwork::BannerReports reports;
  // The two load handlers change the banner and may start a routine, so they go through the main
  // loop; the remaining reports only write a log line.
  reports.loaded = OnMainThread({this, &PrimaryAdapter::OnBannerLoaded});
  reports.loadFailed = OnMainThread({this, &PrimaryAdapter::OnBannerFailed});
  reports.clicked = Logged("KIVO - SHOW BANNER AD IRONSRC CLICKED");
  reports.screenPresented = Logged("KIVO - SHOW BANNER AD IRONSRC PRESENTED");
  reports.screenDismissed = Logged("KIVO - SHOW BANNER AD IRONSRC DISMISSED");
  reports.leftApplication = Logged("KIVO - SHOW BANNER AD IRONSRC LEFT APP");
  service.Subscribe(std::move(reports));
  banner.ShowAds = {this, &PrimaryAdapter::ShowBanner};
  banner.HideAds = Logged("KIVO - HIDE BANNER AD IRONSRC", [this] { service.HideBanner(); });
  Registry().AddAdsDisplayObj(AdsType::BANNER, banner);
}

void PrimaryAdapter::ShowBanner() {
  BeginBannerShow(banner, "KIVO - SHOW BANNER AD IRONSRC");
  service.LoadBanner(BannerPosition());
  service.DisplayBanner();
}

void PrimaryAdapter::OnBannerLoaded() {
  Log::Info("KIVO - LOAD BANNER AD IRONSRC SUCCESS");
  banner.RecordLoaded();
  NoteAdLoaded();
}

void PrimaryAdapter::OnBannerFailed() {
  Log::Info("KIVO - LOAD BANNER AD IRONSRC FAILED");
  // A banner that is no longer wanted isn't retried, as CheckShowBanner then answers false.
  if (CheckShowBanner()) bannerRetry = manager.StartRoutine(RetryLoadBanner(kBannerRetryDelay));
}

bool PrimaryAdapter::CheckShowBanner() {
  const bool isShowing =
      FullScreenAdapter::CheckShowBanner("KIVO - SHOW BANNER AD IRONSRC CHECK SHOW NO MORE SHOWING IRONSRC");
  if (!isShowing) StopBannerRetry();
  return isShowing;
}

void PrimaryAdapter::StopBannerRetry() {
  if (!bannerRetry.IsRunning()) return;
  Log::Info("KIVO - SHOW BANNER AD IRONSRC STOP RELOAD");
  bannerRetry.Stop();
}

// One turn of the retry loop: wait, check, move to the next placement, then load. A further
// failure comes back through OnBannerFailed, which starts another turn. The loop ends when the
// banner loads, is no longer showing, or has hit its reload limit.
Routine PrimaryAdapter::RetryLoadBanner(float waitTime) {
  co_await Seconds(waitTime);
  Log::Info("KIVO - SHOW BANNER AD IRONSRC RELOAD");
  // Checked again because the banner may have been hidden during the wait.
  if (!CheckShowBanner()) co_return;
  banner.NextPlacement(false);
  if (banner.IsHitMaxReload()) {
    Log::Info("KIVO - SHOW BANNER AD IRONSRC RELOAD FAILED TOO MUCH");
    ForceChangeBanner();
    banner.RecordForceChangeNetwork();
    StopBannerRetry();
  } else {
    banner.RecordReloadFailed();
    service.LoadBanner(BannerPosition());
  }
}

}  // namespace game
