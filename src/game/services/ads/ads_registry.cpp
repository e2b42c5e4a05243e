/*
 * Keeps, for each ad type, a map of display objects sorted by an integer key, so the object with
 * the lowest key is offered first. Adding an object refreshes its network's penalty and then
 * stores the sum of its weights as the key. A later change of penalty doesn't move an object that
 * is already listed.
 */
#include "game/services/ads/ads_registry.h"

#include "game/services/ads/ads_display_obj.h"
#include "game/services/ads/ads_manager.h"

namespace game {
namespace {

// A network value of 10, a placement value of 2 and a penalty of 5 give the key 17, which comes
// after an unpenalised 12.
int KeyOf(const AdsDisplayObj& display) {
  return display.adsNetworkObj.Value() + display.Placement().value + display.adsNetworkObj.extraWeight;
}

std::string KeyText(AdsType type, const AdsDisplayObj& display) {
  return fmt::format("{}|{}|{}|{}|{}|{}", EnumName(type), EnumName(display.Network()), display.Placement().ToString(),
                     display.adsNetworkObj.Value(), display.adsNetworkObj.extraWeight, KeyOf(display));
}

void UpdatePenalty(AdsNetworkObj& network) {
  // Each add within the rest time raises the penalty further, and the first add after it puts the
  // penalty back to 0.
  const bool hasRested = (DateTime::UtcNow() - network.lastShown).TotalMinutes() > AdsManager::AD_ROTATOR_TIMER_MINUTE;
  network.extraWeight = hasRested ? 0 : network.extraWeight + AdsManager::AD_EXTRA_WEIGHT_PER_SHOWN;
}

}  // namespace

void AdsRegistry::AddAdsDisplayObj(AdsType type, AdsDisplayObj& display) {
  UpdatePenalty(display.adsNetworkObj);
  Log::Info("KIVO - AddAdsDisplayObj {}", KeyText(type, display));
  lists[type].try_emplace(KeyOf(display), &display);
}

void AdsRegistry::RemoveAdsDisplayObj(AdsType type, const AdsDisplayObj& display) {
  Log::Info("KIVO - RemoveAdsDisplayObj {}|{}|{}", EnumName(type), EnumName(display.Network()),
            display.Placement().value);
  auto& list = lists[type];
  // Matches by address, because the penalty may have changed since the object was stored and KeyOf
  // would then give another key.
  const auto entry = std::ranges::find_if(list, [&](const auto& listed) { return listed.second == &display; });
  if (entry == list.end()) {
    Log::Info("KIVO - RemoveAdsDisplayObj Error it is not listed");
    return;
  }
  list.erase(entry);
}

AdsDisplayObj* AdsRegistry::GetAdsDisplayObj(AdsType type) {
  for (const auto& [key, display] : lists[type]) {
    if (!display->IsLoaded() || (type == AdsType::BANNER && display->IsHitMaxFailedRotation())) continue;
    Log::Info("KIVO - GetAdsDisplayObj {}|{}|{}", EnumName(type), key, display->ToString());
    return display;
  }
  Log::Info("KIVO - GetAdsDisplayObj Error none is loaded");
  return nullptr;
}

bool AdsRegistry::IsAdsDisplayObjExist(AdsType type, const AdsDisplayObj& display) {
  Log::Info("KIVO - IsAdsDisplayObjExist {}", KeyText(type, display));
  return type != AdsType::NATIVE && lists[type].contains(KeyOf(display));
}

}  // namespace game
