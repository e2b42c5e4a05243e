#pragma once

#include "game/services/ads/ad_adapter.h"
#include "sdk/native_ad_network.h"

namespace game {

// The network of native ads. It keeps the last ad that was loaded, and loads the next whenever that is handed out.
class NativeAdapter final : public AdAdapter {
 public:
  explicit NativeAdapter(AdsManager& manager);

  [[nodiscard]] AdsDisplayObj& Display() { return display; }

 private:
  // Hands each ad to one panel only, since a panel destroys its ad when it hides: until the next has loaded, a request
  // gets none.
  void Show();
  void LoadNativeAd();
  void OnLoaded(std::shared_ptr<sdk::NativeAd> ad);
  void OnFailed(const std::string& message);

  sdk::NativeAdNetwork& service = Service<sdk::NativeAdNetwork>();
  AdsDisplayObj display = MakeDisplay(AdsType::NATIVE, false);
  std::shared_ptr<sdk::NativeAd> unifiedNativeAd;
  RoutineHandle retry;
};

}  // namespace game
