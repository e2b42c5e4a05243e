#pragma once

#include "game/services/ads/ad_adapter.h"

namespace game {

// The network that is asked first for full-screen ads, and the only one whose banner is shown. It refills its own
// rewarded video.
class PrimaryAdapter final : public FullScreenAdapter {
 public:
  explicit PrimaryAdapter(AdsManager& manager);

  [[nodiscard]] AdsDisplayObj& Banner() { return banner; }
  // After a second of real time; requests made meanwhile add nothing.
  void LoadInter();
  // For a network that reports what each ad has earned.
  static void ReportImpression(const std::optional<sdk::PrimaryAdNetwork::Impression>& impression);

  // Runs once, when the first ad of any kind has loaded.
  Callback<> afterLoadAdDone;

 private:
  [[nodiscard]] bool HasAd(AdsType type) override;
  void NoteAdLoaded();
  [[nodiscard]] Callback<> Freezing(AdsType type, std::string line);
  [[nodiscard]] Callback<> Failing(AdsType type, std::string line);

  void SetUpInterstitial();
  void ShowInterstitial();
  void OnInterstitialClosed();

  void SetUpRewarded();
  void ShowRewarded();
  void OnRewardedAvailable(bool isAvailable);
  void OnRewarded() const;
  void OnRewardedClosed() const;

  void SetUpBanner();
  void ShowBanner();
  void OnBannerLoaded();
  void OnBannerFailed();
  // Also ends the retries of a banner that is given up.
  bool CheckShowBanner();
  Routine RetryLoadBanner(float waitTime);
  void StopBannerRetry();

  sdk::PrimaryAdNetwork& service = Service<sdk::PrimaryAdNetwork>();
  RoutineHandle interstitialLoad;
  RoutineHandle bannerRetry;
};

}  // namespace game
