/*
 * Takes interstitials and rewarded ads round a loop of load, list, show and load again. A loaded
 * report puts the display object into the registry, and Show takes it out before the ad appears,
 * so a listed object is one with an ad waiting. The first load waits for the service's initialised
 * callback, while the banner is listed from the constructor on.
 */
#include "game/services/ads/secondary_adapter.h"

namespace game {
namespace {

using Format = sdk::SecondaryAdNetwork::Format;

constexpr float kReloadDelay = 3;

Format FormatOf(AdsType type) { return type == AdsType::INTER ? Format::Interstitial : Format::Rewarded; }

// Such as "KIVO - LOAD INTER FAILED APPLOVIN".
std::string Line(std::string_view step, AdsType type, std::string_view outcome) {
  return fmt::format("KIVO - {} {} {} APPLOVIN", step, type == AdsType::INTER ? "INTER" : "REWARD", outcome);
}

}  // namespace

SecondaryAdapter::SecondaryAdapter(AdsManager& manager) : FullScreenAdapter(manager, AdsNetwork::APPLOVIN) {
  for (const AdsType type : {AdsType::INTER, AdsType::REWARDED}) {
    // Asks the network on each check in place of keeping a flag here.
    Display(type).OnCheckLoaded = [this, type] { return HasAd(type); };
    Display(type).ShowAds = {this, [this, type] { Show(type); }};
  }
  banner.ShowAds = {this, &SecondaryAdapter::ShowBanner};
  // The placement is read when the banner is hidden, not here, since ShowBanner moves on before
  // each show.
  banner.HideAds =
      Logged("KIVO - HIDE BANNER AD APPLOVIN", [this] { service.HideBanner(banner.Placement().placement); });
  Registry().AddAdsDisplayObj(AdsType::BANNER, banner);
  service.Initialize(settings.sdkKey, {this, &SecondaryAdapter::OnInitialized});
}

bool SecondaryAdapter::HasAd(AdsType type) { return service.IsReady(FormatOf(type), AdUnit(type)); }

void SecondaryAdapter::OnInitialized() {
  Log::Info("KIVO - SDK INITIALIZED APPLOVIN");
  SetUp(AdsType::INTER);
  SetUp(AdsType::REWARDED);
  service.CreateBanner(banner.Placement().placement, BannerPosition(), kBlack);
}

void SecondaryAdapter::SetUp(AdsType type) {
  sdk::SecondaryAdNetwork::Reports reports;
  reports.loaded =
      Logged(Line("LOAD", type, "SUCCESS"), [this, type] { Registry().AddAdsDisplayObj(type, Display(type)); });
  reports.loadFailed = {this, [this, type](int errorCode) { OnLoadFailed(type, errorCode); }};
  reports.displayFailed = {this, [this, type](int errorCode) { OnDisplayFailed(type, errorCode); }};
  reports.displayed = Logged(Line("SHOW", type, "SUCCESS"), [this, type] { FreezeFor(type); });
  reports.hidden = Logged(Line("SHOW", type, "DONE"), [this, type] { OnHidden(type); });
  if (type == AdsType::REWARDED) {
    reports.clicked = Logged(Line("SHOW", type, "CLICKED"));
    reports.rewardReceived = Logged(Line("SHOW", type, "REWARD USER"), [this] { GrantReward(); });
  }
  service.Subscribe(FormatOf(type), std::move(reports));
  Load(type);
}

void SecondaryAdapter::Load(AdsType type) {
  if (IsDevelopmentBuild()) {
    // A development build makes no network load: the object is listed at once, as if the loaded
    // report had come.
    Registry().AddAdsDisplayObj(type, Display(type));
  } else {
    service.Load(FormatOf(type), AdUnit(type));
  }
}

void SecondaryAdapter::Show(AdsType type) {
  BeginShow(Display(type), Line("SHOW", type, "AD START"));
  Registry().RemoveAdsDisplayObj(type, Display(type));
  service.Show(FormatOf(type), AdUnit(type));
}

void SecondaryAdapter::OnLoadFailed(AdsType type, int errorCode) {
  Log::Info("{} {}", Line("LOAD", type, "FAILED"), errorCode);
  // AdUnit reads the current placement, so moving on here makes the delayed load ask for the new
  // one.
  Display(type).NextPlacement(false);
  DelayedCall(kReloadDelay, {this, [this, type] { Load(type); }}).InRealTime(false);
}

void SecondaryAdapter::OnDisplayFailed(AdsType type, int errorCode) {
  Log::Info("{} {}", Line("SHOW", type, "FAILED"), errorCode);
  Complete(type, false, AdError::SHOW_FAIL);
  // Loads the same placement again; a failed load or a finished show is what moves it on.
  Load(type);
}

void SecondaryAdapter::OnHidden(AdsType type) {
  // Completes before moving on, while the display object still points at the placement that was
  // shown.
  CompleteClosed(type);
  Display(type).NextPlacement(true);
  Load(type);
}

void SecondaryAdapter::ShowBanner() {
  BeginBannerShow(banner, "KIVO - SHOW BANNER AD APPLOVIN");
  service.ShowBanner(banner.NextPlacement(true).placement);
}

}  // namespace game
