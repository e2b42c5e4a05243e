#pragma once

#include "engine/core/enum.h"

namespace game {

// IRONSRC is the primary network, APPLOVIN the second and ADMOB the one for native ads.
ENUM(AdsNetwork, APPLOVIN, KORVA, IRONSRC, ADMOB, HUAWEI, NONE);

ENUM(AdsType, BANNER, INTER, REWARDED, NATIVE);

ENUM(AdsRewardType, TYPE_1, TYPE_2, TYPE_3, NONE);

ENUM(AdsDisplayBannerPosition, BOTTOM, TOP);

// An ad that is closed before its reward reports NONE, never SKIP_AD.
ENUM(AdError, SHOW_FAIL, NO_INTERNET, SKIP_AD, NO_FILL, NONE);

}  // namespace game
