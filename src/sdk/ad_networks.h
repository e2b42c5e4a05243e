// The two networks that serve banners and full-screen ads. A full-screen ad ends in exactly one closing report (closed,
// or a failure to show), and any reward comes before it.
#pragma once

#include <functional>

#include "engine/core/math.h"
#include "sdk/prelude.h"

namespace sdk {

ENUM(BannerPosition, Bottom, Top);

// A mediator: it chooses placements itself, and refills its own rewarded video.
class PrimaryAdNetwork {
 public:
  MEMBER_ENUM(AdUnit, RewardedVideo, Interstitial, Banner);

  struct InterstitialReports {
    Callback<> ready, loadFailed, showSucceeded, showFailed, clicked, opened, closed;
  };
  struct RewardedReports {
    Callback<bool> availabilityChanged;
    Callback<> opened, started, ended, clicked, rewarded, showFailed, closed;
  };
  struct BannerReports {
    // These two may come on any thread.
    std::function<void()> loaded, loadFailed;
    Callback<> clicked, screenPresented, screenDismissed, leftApplication;
  };
  struct Impression {
    std::string adNetwork, adUnit, instanceName;
    double revenue = 0;
  };

  virtual ~PrimaryAdNetwork() = default;

  virtual void Initialize(std::string_view appKey, const std::vector<AdUnit>& units) = 0;
  virtual void ValidateIntegration() = 0;
  virtual void EnableDebugOutput() = 0;
  virtual void SetApplicationPaused(bool isPaused) = 0;

  virtual void Subscribe(InterstitialReports reports) = 0;
  virtual void LoadInterstitial() = 0;
  [[nodiscard]] virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial() = 0;

  virtual void Subscribe(RewardedReports reports) = 0;
  [[nodiscard]] virtual bool IsRewardedVideoAvailable() const = 0;
  virtual void ShowRewardedVideo() = 0;

  virtual void Subscribe(BannerReports reports) = 0;
  // The banner adapts to the screen's width.
  virtual void LoadBanner(BannerPosition position) = 0;
  virtual void DisplayBanner() = 0;
  virtual void HideBanner() = 0;
};

// Loads and shows by ad unit id, and only what it is asked for.
class SecondaryAdNetwork {
 public:
  MEMBER_ENUM(Format, Interstitial, Rewarded);

  struct Reports {
    Callback<> loaded, displayed, clicked, rewardReceived, hidden;
    Callback<int /*errorCode*/> loadFailed, displayFailed;
  };

  virtual ~SecondaryAdNetwork() = default;

  virtual void Initialize(std::string_view sdkKey, Callback<> onInitialized) = 0;

  virtual void Subscribe(Format format, Reports reports) = 0;
  virtual void Load(Format format, std::string_view adUnit) = 0;
  [[nodiscard]] virtual bool IsReady(Format format, std::string_view adUnit) const = 0;
  virtual void Show(Format format, std::string_view adUnit) = 0;

  virtual void CreateBanner(std::string_view adUnit, BannerPosition position, Color background) = 0;
  virtual void ShowBanner(std::string_view adUnit) = 0;
  virtual void HideBanner(std::string_view adUnit) = 0;
};

}  // namespace sdk
