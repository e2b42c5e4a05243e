#pragma once

#include <set>

#include "game/services/ads/ads_enums.h"

namespace game {

// Holds game time and audio still for as long as any kind of full-screen ad is showing.
class GameFreeze {
 public:
  // Only the first hold notes the time scale to return to, so it is never a freeze's own 0.
  void Hold(AdsType holder);
  // Restores both, unless another kind of ad still holds them. Does nothing for a kind that held nothing.
  void Release(AdsType holder);

 private:
  std::set<AdsType> holders;
  float currentTimeScale = 1;
};

}  // namespace game
