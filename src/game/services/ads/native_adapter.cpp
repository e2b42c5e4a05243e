/*
 * Loads one native ad at a time, keeps it until a show request takes it, and then starts loading
 * the next. A failed load is tried again after a delay. The constructor lists the display object
 * before the first load, so it stands in the registry until OnLoaded sets its flag.
 */
#include "game/services/ads/native_adapter.h"

namespace game {
namespace {

constexpr int kRetryDelay = 1;

}  // namespace

NativeAdapter::NativeAdapter(AdsManager& manager) : AdAdapter(manager, AdsNetwork::ADMOB) {
  service.Initialize(settings.sdkKey);
  display.ShowAds = {this, &NativeAdapter::Show};
  Registry().AddAdsDisplayObj(AdsType::NATIVE, display);
  manager.nativeAppId = settings.sdkKey;
  manager.nativeAdUnitId = display.Placement().placement;
  LoadNativeAd();
  AdsManager::CallJavaFunc("InitAds",
                           {fmt::format("{}|{}|none|none|none", manager.nativeAppId, manager.nativeAdUnitId)});
}

void NativeAdapter::Show() {
  BeginShow(display, "KIVO - SHOW NATIVE AD ADMOB");
  // The exchange empties the member as it hands over the ad, so a show before the next load passes
  // null.
  display.ShowAdsCallback(true, std::exchange(unifiedNativeAd, nullptr));
  display.isLoaded = false;
  LoadNativeAd();
}

void NativeAdapter::LoadNativeAd() {
  Log::Info("KIVO - SHOW NATIVE AD LOAD ADMOB");
  service.Load(display.Placement().placement, {this, &NativeAdapter::OnLoaded}, {this, &NativeAdapter::OnFailed});
}

void NativeAdapter::OnLoaded(std::shared_ptr<sdk::NativeAd> ad) {
  Log::Info("KIVO - SHOW NATIVE AD LOADED ADMOB {}", ad->MediationAdapterName());
  unifiedNativeAd = std::move(ad);
  display.isLoaded = true;
}

void NativeAdapter::OnFailed(const std::string& message) {
  Log::Info("KIVO - SHOW NATIVE AD FAILED ADMOB {}", message);
  // One pending retry is enough, so a further failure in the meantime doesn't start a second.
  if (retry.IsRunning()) return;
  retry = manager.StartRoutine(AdsManager::WaitForSec(kRetryDelay, {this, &NativeAdapter::LoadNativeAd}));
}

}  // namespace game
