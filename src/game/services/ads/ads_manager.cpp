/*
 * Routes requests for rewarded, interstitial, banner and native ads to the network adapters and
 * reports the outcome to the caller. Full-screen requests store their callback, start an ad on the
 * primary network or else the secondary, and end in `ShowVideoAdsDoneCallback`, which releases the
 * freeze and completes the request of that kind. The `isShowing` flags keep a second request from
 * disturbing the one in progress. `InitAds` must run before a network can serve anything; until
 * then requests end as having no ad.
 */
#include "game/services/ads/ads_manager.h"

#include "engine/core/text.h"
#include "engine/scene/registry.h"
#include "game/services/ads/main_thread_queue.h"
#include "game/services/ads/native_adapter.h"
#include "game/services/ads/primary_adapter.h"
#include "game/services/ads/secondary_adapter.h"
#include "game/services/analytics/tracking_manager.h"
#include "game/services/backend/remote_config_manager.h"
#include "game/services/connectivity/internet_conntection_watcher.h"
#include "game/services/log_text.h"
#include "sdk/device.h"

namespace game {
namespace {

// The values of `AD_INTERSTITIAL_TYPE`.
constexpr int kCapAfterRewardedAd = 1;
constexpr int kCapByTime = 2;

TrackingManager& Tracking() { return *TrackingManager::Ins(); }

int RemoteInteger(std::string_view key) { return RemoteConfigManager::Ins()->GetInteger(key); }

}  // namespace

REGISTER_COMPONENT(AdsManager);

// The constructor and destructor are defined here because the header only declares the adapter
// types, and `unique_ptr` needs them complete to delete them.
AdsManager::AdsManager() = default;
AdsManager::~AdsManager() = default;

void AdsManager::InitAds() {
  // A second call must not replace the adapters, since `currentBannerAds` may point at a display
  // object that the primary one gave out.
  if (primary) return;
  primary = std::make_unique<PrimaryAdapter>(*this);
  secondary = std::make_unique<SecondaryAdapter>(*this);
  // Until this has run, `native` is null and `ShowNativeAds` reports that nothing is loaded.
  primary->afterLoadAdDone = {this, [this] { native = std::make_unique<NativeAdapter>(*this); }};
}

MainThreadQueue& AdsManager::ExecuteOnMainThread() { return PerRun<MainThreadQueue>(); }

void AdsManager::Update() { ExecuteOnMainThread().Drain(); }

void AdsManager::PhysicsUpdate() {
  if (!forceChangeBanner) return;
  Log::Info("KIVO - SHOW BANNER AD FORCE CHANGE");
  // An instant hide also forgets the previous banner, so `ShowBanner` calls `ShowAds` afresh
  // instead of treating the banner as still on screen.
  HideBanner(true);
  ShowBanner();
  forceChangeBanner = false;
}

void AdsManager::OnPause(bool isPaused) { Service<sdk::PrimaryAdNetwork>().SetApplicationPaused(isPaused); }

bool AdsManager::IsRewardAdAvailable() const { return IsAvailable(AdsType::REWARDED, "IsRewardAdAvailable", "REWARD"); }

bool AdsManager::IsInterAdAvailable() const { return IsAvailable(AdsType::INTER, "IsInterAdAvailable", "INTER"); }

bool AdsManager::IsAvailable(AdsType type, std::string_view caller, std::string_view kindName) const {
  if (isTestNoFill) return false;
  bool hasAds = false;
  // The loop does not stop at the first ready network, so the log shows the state of both. An
  // adapter that has not started counts as having no ad.
  for (FullScreenAdapter* adapter : std::initializer_list<FullScreenAdapter*>{primary.get(), secondary.get()}) {
    if (!adapter) continue;
    const bool isReady = adapter->IsReady(type);
    Log::Info("KIVO - {} {}_{}_OBJ {}", caller, EnumName(adapter->Display(type).Network()), kindName,
              BoolText(isReady));
    hasAds = hasAds || isReady;
  }
  Log::Info("KIVO - {} hasAds {}", caller, BoolText(hasAds));
  return hasAds;
}

AdsDisplayObj& AdsManager::ChooseDisplay(AdsType type) const {
  // The secondary display is returned without asking whether it is ready, so callers check
  // availability first. That check also ensures that the adapters exist.
  return primary->IsReady(type) ? primary->Display(type) : secondary->Display(type);
}

void AdsManager::ShowVideoAdsDoneCallback(bool isSuccess, AdError error, bool isInter) {
  Log::Info("KIVO - SHOW VIDEO DONE RESET TIMESCALE {}|{}", BoolText(isSuccess), EnumName(error));
  // Passed-over interstitials end here too, so they also release what is held for `INTER`.
  freeze.Release(isInter ? AdsType::INTER : AdsType::REWARDED);
  if (isInter) {
    CompleteInterstitial(isSuccess, error);
  } else {
    CompleteRewarded(isSuccess, error);
  }
}

void AdsManager::ShowRewardedAds(RewardCallback cb) {
  Log::Info("KIVO - ShowRewardedAds");
  InternetConntectionWatcher::Ins()->CheckInternetImmediatelyNoPing(
      {this, [this, &cb](bool hasInternet) { RequestRewarded(cb, hasInternet); }});
}

void AdsManager::RequestRewarded(const RewardCallback& cb, bool hasInternet) {
  Log::Info("KIVO - ShowRewardedAds CheckInternetImmediatelyNoPing {}", hasInternet);
  if (!hasInternet) {
    Tracking().sendTrackingAdsRewardedNoInternet();
    cb(false, AdError::NO_INTERNET);
    return;
  }
  const bool isAvailable = IsRewardAdAvailable();
  Log::Info("KIVO - ShowRewardedAds CheckInternetImmediatelyNoPing IsRewardAdAvailable {}", isAvailable);
  if (!isAvailable) {
    Tracking().sendTrackingAdsRewardedNoFill();
    cb(false, AdError::NO_FILL);
    return;
  }
  ShowRewardedVideo(cb);
  // This marks the attempt, whatever its outcome. `CanShowInter` reads it when interstitials are
  // capped after rewarded ads.
  showedRewardAdsThisTime = true;
}

void AdsManager::ShowRewardedVideo(const RewardCallback& cb) {
  // Going on would overwrite `rewardAdsCallback`, and the caller waiting for the ad on screen
  // would never hear.
  if (isShowingRewardAds) {
    Log::Info("KIVO - _showRewardedVideoAds an ad is already showing");
    return;
  }
  Log::Info("KIVO - SHOW REWARD SET TIMESCALE {}", Time::Scale());
  const AdsDisplayObj& display = ChooseDisplay(AdsType::REWARDED);
  Log::Info("KIVO - _showRewardedVideoAds {}", display.ToString());
  // The ad may end inside the show, and the one before it may have reported its reward late.
  rewardAdsCallback = cb;
  isShowingRewardAds = true;
  isFinishedRewardVideo = false;
  display.ShowAds();
  Tracking().currentAdSdk = EnumName(display.Network());
  Tracking().sendTrackingAdsRewardedShown();
}

// The request is over before its caller hears of it, so that the caller may make the next.
void AdsManager::CompleteRewarded(bool isSuccess, AdError error) {
  // The grant is cleared even when no request is open, so a late one cannot count towards the next
  // ad.
  const bool wasGranted = std::exchange(isFinishedRewardVideo, false);
  // A repeated report of the same end stops here, which keeps the callback to one call.
  if (!std::exchange(isShowingRewardAds, false)) return;
  Log::Info("KIVO - SHOW REWARD DONE CALLBACK {}|{}|{}", BoolText(isSuccess), BoolText(wasGranted), EnumName(error));
  // An ad that reports failure after its reward was granted still pays out.
  const bool isRewarded = isSuccess || wasGranted;
  // The field is emptied before the call. Clearing it afterwards would wipe the callback of a new
  // request made from inside this one.
  std::exchange(rewardAdsCallback, nullptr)(isRewarded, error);
  if (!isRewarded) return;
  Tracking().sendTrackingAdsRewarded();
  showedRewardAdsThisTime = true;
}

void AdsManager::ShowInterstitial(bool force, Callback<> callback) {
  // Completing this request in the usual way would end the one whose ad is on screen.
  if (isShowingInterAds) {
    callback();
    return;
  }
  Log::Info("KIVO - SHOW INTER SET TIMESCALE {}", Time::Scale());
  // The callback is stored before the checks because a passed-over request is also completed
  // through `CompleteInterstitial`, which calls it.
  intersialCallback = std::move(callback);
  // The level passed is 0, so an unforced request gets past the level rule only while the remote
  // minimum is 0 or less.
  if (!CanShowInter(force, "0")) {
    Log::Info("KIVO - ShowInterstitial FREE NO SHOW!!!!");
    PassOverInterstitial();
  } else if (!IsInterAdAvailable()) {
    Log::Info("KIVO - SHOW INTER START NULL");
    PassOverInterstitial();
    Tracking().sendTrackingAdsInterNoFill();
    // This load is for a later request; the caller has already been told that this one is over.
    if (primary) primary->LoadInter();
  } else {
    StartInterstitial();
  }
}

bool AdsManager::CanShowInter(bool force, std::string_view level) {
  if (force) return true;
  // Text that is not a number counts as level 0.
  if (ParseInt(level).value_or(0) < AD_INTERSTITIAL_MIN_LEVEL()) return false;
  const int type = AD_INTERSTITIAL_TYPE();
  // With an interval of 90 seconds, a last time of 12:00:00 allows the next ad only after
  // 12:01:30.
  if (type == kCapByTime) return lastShowInter + TimeSpan::FromSeconds(AD_INTERSTITIAL_INTERVAL()) < DateTime::UtcNow();
  // Any other type value refuses every request that is not forced.
  if (type != kCapAfterRewardedAd) return false;
  // Without a rewarded ad the interstitial may show at once. After one, a refusal adds 1 here and
  // `PassOverInterstitial` adds another, so with a limit of 4 and a count of 0, two requests
  // through `ShowInterstitial` are passed over (0 to 2, 2 to 4) and the third passes this rule.
  if (!showedRewardAdsThisTime || freePassInter >= AD_INTERSTITIAL_FREE()) return true;
  ++freePassInter;
  return false;
}

void AdsManager::PassOverInterstitial() {
  ++freePassInter;
  // Taking the usual way out keeps the release of the freeze and the callback in one place.
  ShowVideoAdsDoneCallback(true, AdError::NONE, true);
}

void AdsManager::StartInterstitial() {
  const AdsDisplayObj& display = ChooseDisplay(AdsType::INTER);
  Log::Info("KIVO - SHOW INTER START {}", display.ToString());
  // The flag is set before the show because the ad may end inside it. Set afterwards, it would
  // stay true and block later interstitials.
  isShowingInterAds = true;
  display.ShowAds();
  Tracking().sendTrackingAdsInter();
  lastShowInter = DateTime::UtcNow();
}

void AdsManager::CompleteInterstitial(bool isSuccess, AdError error) {
  isShowingInterAds = false;
  // This overwrites the time taken at the start, so the interval runs from the end of the last
  // request.
  lastShowInter = DateTime::UtcNow();
  if (!intersialCallback) return;
  Log::Info("KIVO - SHOW INTER DONE CALLBACK {}|{}", BoolText(isSuccess), EnumName(error));
  std::exchange(intersialCallback, nullptr)();
}

void AdsManager::PrepareInterstitial() {
  // A load is asked for only when neither network has an interstitial ready.
  if (!IsInterAdAvailable() && primary) primary->LoadInter();
}

int AdsManager::AD_INTERSTITIAL_FREE() { return RemoteInteger(RemoteConfigManager::FREE_INTER_CNT); }
int AdsManager::AD_INTERSTITIAL_TYPE() { return RemoteInteger(RemoteConfigManager::FREE_INTER_TYPE); }
int AdsManager::AD_INTERSTITIAL_INTERVAL() { return RemoteInteger(RemoteConfigManager::FREE_INTER_TIME); }
int AdsManager::AD_INTERSTITIAL_MIN_LEVEL() { return RemoteInteger(RemoteConfigManager::FREE_INTER_LEVEL); }

void AdsManager::ShowBanner() {
  if (isShowingBannerAds) {
    Log::Info("KIVO - ShowBanner is showing banner");
    return;
  }
  Log::Info("KIVO - ShowBanner");
  // Banners come from the primary network alone. Before `InitAds` there is none, and the request
  // is tracked as no fill.
  currentBannerAds = primary ? &primary->Banner() : nullptr;
  ShowCurrentBanner();
}

void AdsManager::ShowCurrentBanner() {
  if (!currentBannerAds) {
    Log::Info("KIVO - ShowBanner_Internal m_currentBannerAds is null");
    Tracking().sendTrackingAdsBannerNoFill();
    return;
  }
  Log::Info("KIVO - ShowBanner_Internal {}", currentBannerAds->ToString());
  if (previousBannerAds) {
    ReplaceBanner(*previousBannerAds, *currentBannerAds);
  } else {
    currentBannerAds->ShowAds();
  }
  Tracking().sendTrackingAdsBanner();
  isShowingBannerAds = true;
}

// The previous banner is still on screen.
void AdsManager::ReplaceBanner(AdsDisplayObj& previous, AdsDisplayObj& current) {
  const bool isSame = &previous == &current;
  Log::Info("KIVO - ShowBanner_Internal next {} previous {} == {}", isSame ? "==" : "!=", current.ToString(),
            previous.ToString());
  // The same banner is already visible, so it is only registered again, without a hide or show
  // that would make it flicker.
  if (isSame) {
    registry.RemoveAdsDisplayObj(AdsType::BANNER, current);
    registry.AddAdsDisplayObj(AdsType::BANNER, current);
  } else {
    previous.HideAds();
    current.ShowAds();
  }
}

void AdsManager::HideBanner(bool instant) {
  Log::Info("KIVO - HideBanner");
  isShowingBannerAds = false;
  if (!currentBannerAds) return;
  // A banner that stays on screen is remembered here, so that the next show can replace it. After
  // an instant hide there is nothing to replace.
  previousBannerAds = instant ? nullptr : currentBannerAds;
  if (instant) currentBannerAds->HideAds();
}

void AdsManager::ShowNativeAds(const NativeAdCallback& cb) {
  if (isTestNative) {
    Log::Info("KIVO - SHOW NATIVE AD START TEST ");
    cb(true, nullptr);
  } else if (native) {
    AdsDisplayObj& display = native->Display();
    Log::Info("KIVO - SHOW NATIVE AD START {}", display.ToString());
    // The callback must be in place before the show, which hands the ad over inside the call.
    display.ShowAdsCallback = cb;
    display.ShowAds();
  } else {
    Log::Info("KIVO - SHOW NATIVE AD START NULL");
    cb(false, nullptr);
    Tracking().sendTrackingAdsNativeNoFill();
    // Returning here keeps a request without an ad from also being tracked as a shown one.
    return;
  }
  Tracking().sendTrackingAdsNative();
}

void AdsManager::CallJavaFunc(std::string_view func, const std::vector<std::string>& args) {
  Service<sdk::HostActivity>().Post(func, args);
}

Routine AdsManager::PauseGame(std::int64_t sec, bool isNeedToReset) {
  Log::Info("KIVO - PauseGame {}|{}", sec, BoolText(isNeedToReset));
  // It counts as an interstitial, so without a reset the end of the next one lifts it.
  freeze.Hold(AdsType::INTER);
  // The wait uses real time because game time stands still during the freeze and would never reach
  // its end.
  co_await RealSeconds(static_cast<float>(sec));
  if (isNeedToReset) freeze.Release(AdsType::INTER);
}

Routine AdsManager::WaitForSec(std::int64_t sec, Callback<> action) {
  co_await RealSeconds(static_cast<float>(sec));
  action();
}

Routine AdsManager::ShowBannerCouroutine(float waitTime) {
  co_await Seconds(waitTime);
  Log::Info("KIVO - ShowBannerCouroutine");
  // Hiding clears `isShowingBannerAds`, without which `ShowBanner` would return at once. The
  // banner itself stays on screen until `ReplaceBanner` deals with it.
  HideBanner(false);
  ShowBanner();
}

}  // namespace game
