#pragma once

#include <map>

#include "game/services/ads/ads_enums.h"

namespace game {

class AdsDisplayObj;

// The display objects of each kind in order of priority, where a network that has shown an ad lately falls behind. The
// adapters keep it up to date and own the objects; the manager itself chooses networks in a fixed order.
class AdsRegistry {
 public:
  // Updates the network's penalty first. An object whose key is taken is left out.
  void AddAdsDisplayObj(AdsType type, AdsDisplayObj& display);
  void RemoveAdsDisplayObj(AdsType type, const AdsDisplayObj& display);
  // The first that is loaded, or null.
  [[nodiscard]] AdsDisplayObj* GetAdsDisplayObj(AdsType type);
  // Whether its key is taken; never for a native ad.
  [[nodiscard]] bool IsAdsDisplayObjExist(AdsType type, const AdsDisplayObj& display);

 private:
  std::map<AdsType, std::map<int, AdsDisplayObj*>> lists;
};

}  // namespace game
