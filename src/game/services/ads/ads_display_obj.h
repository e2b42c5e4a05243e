#pragma once

#include "engine/core/date_time.h"
#include "game/prelude.h"
#include "game/services/ads/ads_config.h"

namespace sdk {
class NativeAd;
}

namespace game {

// The network's side of a display object: its priority, and its penalty for having shown an ad lately.
struct AdsNetworkObj {
  [[nodiscard]] int Value() const { return adsActiveConfig.value; }
  [[nodiscard]] std::string ToString() const;

  AdsActiveConfig adsActiveConfig;
  // In UTC.
  DateTime lastShown;
  int extraWeight = 0;
};

// One kind of ad of one network: how to show it, and the placements that it rotates through.
class AdsDisplayObj {
 public:
  // There must be a placement.
  AdsDisplayObj(AdsNetworkObj network, std::vector<AdTypeConfig> placements, bool isLoaded)
      : adsNetworkObj(network), isLoaded(isLoaded), adsPlacementList(std::move(placements)) {}

  [[nodiscard]] AdsNetwork Network() const { return adsNetworkObj.adsActiveConfig.adsNetwork; }
  [[nodiscard]] const AdTypeConfig& Placement() const { return adsPlacementList.at(placementIdx); }
  // After a failure, the next one. After a show, the same one, unless it is the last.
  const AdTypeConfig& NextPlacement(bool hasShown);
  [[nodiscard]] bool IsLoaded() const { return isLoaded && (!OnCheckLoaded || OnCheckLoaded()); }

  // The times it was given up after failed reloads, and the failed reloads in a row.
  [[nodiscard]] int NoShownCount() const { return noShownCount; }
  [[nodiscard]] int ReloadCount() const { return reloadCount; }
  [[nodiscard]] bool IsHitMaxReload() const;
  [[nodiscard]] bool IsHitMaxFailedRotation() const;
  void RecordLoaded() { noShownCount = reloadCount = 0; }
  void RecordDisplayedSuccess() { RecordLoaded(); }
  void RecordReloadFailed() { ++reloadCount; }
  void RecordForceChangeNetwork();

  [[nodiscard]] std::string ToString() const;

  AdsNetworkObj adsNetworkObj;
  // What is believed; `OnCheckLoaded`, if set, asks the network as well.
  bool isLoaded;
  std::function<bool()> OnCheckLoaded;
  Callback<> ShowAds;
  Callback<> HideAds;
  // Receives the native ad of the next show.
  Callback<bool /*isLoaded*/, std::shared_ptr<sdk::NativeAd>> ShowAdsCallback;

 private:
  std::vector<AdTypeConfig> adsPlacementList;
  std::size_t placementIdx = 0;
  int noShownCount = 0;
  int reloadCount = 0;
};

}  // namespace game
