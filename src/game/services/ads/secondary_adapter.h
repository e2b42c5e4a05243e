#pragma once

#include "game/services/ads/ad_adapter.h"

namespace game {

// The network that steps in when the primary one has no full-screen ad. It keeps one ad of each kind loaded, moving
// through its placements as loads fail.
class SecondaryAdapter final : public FullScreenAdapter {
 public:
  explicit SecondaryAdapter(AdsManager& manager);

  bool CheckShowBanner() {
    return FullScreenAdapter::CheckShowBanner("KIVO - SHOW BANNER AD APPLOVIN LOADBANNERFAILED NO MORE SHOWING");
  }

 private:
  [[nodiscard]] bool HasAd(AdsType type) override;
  [[nodiscard]] const std::string& AdUnit(AdsType type) { return Display(type).Placement().placement; }

  void OnInitialized();
  void SetUp(AdsType type);
  void Load(AdsType type);
  void Show(AdsType type);
  void OnLoadFailed(AdsType type, int errorCode);
  void OnDisplayFailed(AdsType type, int errorCode);
  void OnHidden(AdsType type);
  void ShowBanner();

  sdk::SecondaryAdNetwork& service = Service<sdk::SecondaryAdNetwork>();
};

}  // namespace game
