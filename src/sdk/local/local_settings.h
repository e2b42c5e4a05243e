#pragma once

#include "engine/content/fields.h"
#include "engine/graphics/sprite.h"
#include "sdk/backend.h"

namespace sdk {

// A house ad: a tip about the game.
struct HouseAd {
  std::string headline;
  std::string body;
  Sprite picture;
  // A native card shows this many stars out of five in place of the body, unless it is 0.
  double stars = 0;
  FIELDS(headline, body, picture, stars)
};

// What the stand-ins serve, from "LocalServices".
struct LocalSettings {
  [[nodiscard]] static const LocalSettings& Get();
  // They take turns, which leaves the game's random numbers alone.
  [[nodiscard]] static const HouseAd& NextHouseAd();

  void AfterRead(const Reader& in) const;

  std::string packageIdentifier;
  std::string productName;
  RemoteValues::Values remoteValues;
  std::vector<HouseAd> houseAds;
  std::string callToAction;
  Sprite choicesLogo;
  FIELDS(packageIdentifier, productName, remoteValues, houseAds, callToAction, choicesLogo)
};

}  // namespace sdk
