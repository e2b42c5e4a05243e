#pragma once

#include "game/framework/singleton/singleton.h"

namespace game {

// The place of a second attribution service. None stands behind it, so it takes every report and does nothing.
class AppsFlyerTracking : public SingletonMono<AppsFlyerTracking> {
 public:
  static constexpr std::string_view kProductIDConsumable = "com.test.cons";

  void InitSDK() const {}
  void UninstallListener(std::string_view /*token*/) const {}
  void trackAdView(std::string_view /*type*/) const {}
  void TrackPurchase(std::string_view /*itemName*/, std::string_view /*contentID*/, std::string_view /*contentType*/,
                     float /*price*/, std::string_view /*currency*/, std::string_view /*orderID*/,
                     bool /*isSubscription*/) const {}
};

}  // namespace game
