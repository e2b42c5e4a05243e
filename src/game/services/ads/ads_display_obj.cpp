/*
 * Rotates the placements of one kind of ad and counts its failures against the limits in
 * `AdsManager`.
 */
#include "game/services/ads/ads_display_obj.h"

#include "game/services/ads/ads_manager.h"
#include "game/services/log_text.h"

namespace game {

std::string AdsNetworkObj::ToString() const {
  return fmt::format("{}|{}|{}", adsActiveConfig.ToString(), ShortTimeText(lastShown), extraWeight);
}

const AdTypeConfig& AdsDisplayObj::NextPlacement(bool hasShown) {
  // With three placements, failures go 0, 1, 2, 0. A show at 0 or 1 stays there, and a show at 2
  // wraps to 0.
  const std::size_t next = (placementIdx + 1) % adsPlacementList.size();
  if (!hasShown || next == 0) placementIdx = next;
  return Placement();
}

bool AdsDisplayObj::IsHitMaxReload() const { return reloadCount >= AdsManager::AD_BANNER_LOAD_FAILED_MAX; }

bool AdsDisplayObj::IsHitMaxFailedRotation() const { return noShownCount >= AdsManager::AD_BANNER_ROTATION_FAILED_MAX; }

void AdsDisplayObj::RecordForceChangeNetwork() {
  // A change of network without a failed reload before it does not count as a failed rotation.
  if (reloadCount > 0) ++noShownCount;
  reloadCount = 0;
}

std::string AdsDisplayObj::ToString() const {
  return fmt::format("{}|{}|{}|{}", adsNetworkObj.ToString(), Placement().ToString(), placementIdx,
                     BoolText(IsLoaded()));
}

}  // namespace game
