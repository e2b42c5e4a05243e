#include "sdk/local/local_settings.h"

#include "engine/content/codec.h"
#include "engine/content/content.h"
#include "engine/scene/content_check.h"

namespace sdk {

CONTENT_CHECK(LocalSettingsCanBeRead) { std::ignore = LocalSettings::Get(); }

const LocalSettings& LocalSettings::Get() { return *Content::Load<LocalSettings>("LocalServices"); }

const HouseAd& LocalSettings::NextHouseAd() {
  struct Rotation {
    std::size_t shown = 0;
  };
  const std::vector<HouseAd>& ads = Get().houseAds;
  // Three ads go 0, 1, 2, 0 by the remainder, which needs a list that is not empty; `AfterRead`
  // insists on that. The count belongs to the run.
  return ads[PerRun<Rotation>().shown++ % ads.size()];
}

void LocalSettings::AfterRead(const Reader& in) const {
  in.Require(!houseAds.empty(), "needs a house ad");
  for (const HouseAd& ad : houseAds) in.Require(static_cast<bool>(ad.picture), "each house ad needs a picture");
}

}  // namespace sdk
