/*
 * Turns a grant and its tracking word into one completion handler for the ads manager's rewarded
 * show.
 */
#include "game/services/ads/rewarded_offer.h"

#include "game/services/ads/ads_manager.h"
#include "game/services/analytics/tracking_manager.h"

namespace game {

void OfferForAd(Callback<> grant, std::string trackingWord) {
  const auto settle = [grant = std::move(grant), word = std::move(trackingWord)](bool isRewarded, AdError /*error*/) {
    // With no grant set, a paid ad isn't tracked either.
    if (!isRewarded || !grant) return;
    grant();
    if (!word.empty()) TrackingManager::Ins()->SendTracking({"Ads", word});
  };
  AdsManager::Ins()->ShowRewardedAds({AdsManager::Ins(), settle});
}

}  // namespace game
