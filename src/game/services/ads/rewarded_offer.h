#pragma once

#include "game/prelude.h"

namespace game {

// Shows a rewarded ad. Only when it pays: calls `grant`, then tracks ["Ads", `trackingWord`] unless the word is empty.
void OfferForAd(Callback<> grant, std::string trackingWord = {});

}  // namespace game
