#pragma once

#include <memory>
#include <tuple>

#include "engine/core/date_time.h"
#include "game/framework/singleton/singleton.h"
#include "game/services/ads/ads_enums.h"
#include "game/services/ads/ads_registry.h"
#include "game/services/ads/game_freeze.h"

namespace sdk {
class NativeAd;
}

namespace game {

class MainThreadQueue;
class NativeAdapter;
class PrimaryAdapter;
class SecondaryAdapter;

// The game's one door to advertising. While a full-screen ad shows, game time and audio stand still; both are restored
// before the caller hears the outcome.
class AdsManager : public SingletonMono<AdsManager> {
 public:
  using AdError = game::AdError;
  using AdsNetwork = game::AdsNetwork;
  using AdsType = game::AdsType;
  using AdsRewardType = game::AdsRewardType;
  using AdsDisplayBannerPosition = game::AdsDisplayBannerPosition;
  using RewardCallback = Callback<bool /*isRewarded*/, AdError>;
  using NativeAdCallback = Callback<bool /*isLoaded*/, std::shared_ptr<sdk::NativeAd>>;

  static constexpr bool AD_SHOW_BANNER = true;
  static constexpr int AD_INTERSTITIAL_RESUME_DELAY = 60;
  static constexpr int AD_INTERSTITIAL_INIT = 15;
  static constexpr int AD_ROTATOR_TIMER_MINUTE = 15;
  static constexpr int AD_EXTRA_WEIGHT_PER_SHOWN = 150;
  static constexpr int AD_BANNER_ROTATION_SEC = 60;
  static constexpr int AD_BANNER_LOAD_FAILED_MAX = 3;
  static constexpr int AD_BANNER_ROTATION_FAILED_MAX = 999;
  static constexpr AdsDisplayBannerPosition AD_BANNER_POSITION = AdsDisplayBannerPosition::BOTTOM;

  AdsManager();
  ~AdsManager() override;

  // Starts the networks. The one for native ads waits for the primary network's first ad.
  void InitAds();

  // Calls back once, inside the call when there is no connection or no ad. A request made while a rewarded ad is
  // showing is dropped without a call.
  void ShowRewardedAds(RewardCallback cb);
  [[nodiscard]] bool IsRewardAdAvailable() const;
  // There is nothing to ask for: the primary network refills its own, and the second reloads after every show.
  void PrepareRewardAds() const { std::ignore = IsRewardAdAvailable(); }
  // Since it was last cleared, at the set-up of the level.
  [[nodiscard]] bool HasShowRewardAdsThisTime() const { return showedRewardAdsThisTime; }
  void SetHasShowRewardAdsThisTime(bool hasShown) { showedRewardAdsThisTime = hasShown; }

  // Calls back once the request is over, whether or not an ad was shown.
  void ShowInterstitial(bool force, Callback<> callback = {});
  // The capping rule; `level` is decimal text. A refusal may count as a pass.
  bool CanShowInter(bool force, std::string_view level);
  [[nodiscard]] bool IsInterAdAvailable() const;
  void PrepareInterstitial();
  // Remote values, read anew each time.
  [[nodiscard]] static int AD_INTERSTITIAL_FREE();
  [[nodiscard]] static int AD_INTERSTITIAL_TYPE();
  [[nodiscard]] static int AD_INTERSTITIAL_INTERVAL();
  [[nodiscard]] static int AD_INTERSTITIAL_MIN_LEVEL();

  // The end of a full-screen ad, shown or not. It serves only the request of its own kind.
  void ShowVideoAdsDoneCallback(bool isSuccess, AdError error, bool isInter);

  void ShowBanner();
  // Without `instant` the banner stays on screen until another replaces it.
  void HideBanner(bool instant);
  // A banner is loaded when it is shown, so there is nothing to do ahead.
  void PrepareBanner() const {}
  [[nodiscard]] bool IsShowingBannerAds() const { return isShowingBannerAds; }

  // Hands over the last native ad that was loaded, which may be none, inside the call.
  void ShowNativeAds(const NativeAdCallback& cb);
  // These three drive the host's own native-ad view.
  void ShowNativeAds() const { CallJavaFunc("ShowNativeAds"); }
  void HideNativeAds() const { CallJavaFunc("HideNativeAds"); }
  void LoadNativeAds() const { CallJavaFunc("LoadNativeAds"); }
  static void CallJavaFunc(std::string_view func, const std::vector<std::string>& args = {});

  // For reports that a network makes on a thread of its own; drained every frame.
  [[nodiscard]] static MainThreadQueue& ExecuteOnMainThread();

  // These two wait on real time.
  Routine PauseGame(std::int64_t sec, bool isNeedToReset);
  static Routine WaitForSec(std::int64_t sec, Callback<> action);
  Routine ShowBannerCouroutine(float waitTime);

  // Settings come from `GlobalSetting` and the remote values as they are needed, so there is nothing to load ahead.
  void LoadConfigFromLocalProfile() const {}
  void LoadConfigFromFirebase() const {}

  // For callers' own use; the manager never looks at them.
  bool isShowingNativeAds = false;
  DateTime timeShowThisBanner;
  // What the host's native-ad view is started with, once the network of native ads has started.
  std::string nativeAppId;
  std::string nativeAdUnitId;

  // Test switches: no network ever has an ad; a native request succeeds with no ad.
  bool isTestNoFill = false;
  bool isTestNative = false;
  FIELDS(isTestNoFill, isTestNative)

 private:
  friend class AdAdapter;

  void Update() override;
  void PhysicsUpdate() override;
  void OnPause(bool isPaused) override;

  // An ad of this kind has been shown, and its end has not come yet.
  [[nodiscard]] bool IsAwaitingEnd(AdsType type) const {
    return type == AdsType::INTER ? isShowingInterAds : isShowingRewardAds;
  }
  [[nodiscard]] bool IsAvailable(AdsType type, std::string_view caller, std::string_view kindName) const;
  [[nodiscard]] AdsDisplayObj& ChooseDisplay(AdsType type) const;
  void RequestRewarded(const RewardCallback& cb, bool hasInternet);
  void ShowRewardedVideo(const RewardCallback& cb);
  void CompleteRewarded(bool isSuccess, AdError error);
  void PassOverInterstitial();
  void StartInterstitial();
  void CompleteInterstitial(bool isSuccess, AdError error);
  void ShowCurrentBanner();
  void ReplaceBanner(AdsDisplayObj& previous, AdsDisplayObj& current);

  AdsRegistry registry;
  GameFreeze freeze;
  // Each is null until its network has started.
  std::unique_ptr<PrimaryAdapter> primary;
  std::unique_ptr<SecondaryAdapter> secondary;
  std::unique_ptr<NativeAdapter> native;

  RewardCallback rewardAdsCallback;
  bool isShowingRewardAds = false;
  // The network has granted the reward of the ad on screen.
  bool isFinishedRewardVideo = false;
  bool showedRewardAdsThisTime = false;

  Callback<> intersialCallback;
  bool isShowingInterAds = false;
  // The requests that were passed over.
  int freePassInter = 0;
  DateTime lastShowInter;

  bool isShowingBannerAds = false;
  // Asks for the banner to be hidden and shown again at the next physics step.
  bool forceChangeBanner = false;
  AdsDisplayObj* currentBannerAds = nullptr;
  AdsDisplayObj* previousBannerAds = nullptr;
};

}  // namespace game
