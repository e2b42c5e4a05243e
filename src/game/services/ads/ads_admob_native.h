#pragma once

#include <memory>

#include "game/prelude.h"
#include "sdk/native_ad_network.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

// The panel that shows one native ad inside a screen; its node is active exactly while it does. A screen gets one by
// extending "UI/Ads/_native_panel".
class AdsAdmobNative : public Component {
 public:
  // Does nothing, and does not call back, while an ad is showing.
  void LoadAndShowNativeAds(const Callback<bool /*isLoaded*/>& callback = {});
  // Hides the panel instead when the ad cannot be shown.
  void ShowNativeAds(std::shared_ptr<sdk::NativeAd> ad);
  // Also destroys the ad.
  void HideNativeAds();
  // Takes the ad over and fills the elements from it.
  bool LoadDataFromAds(std::shared_ptr<sdk::NativeAd> ad);

  FIELDS(adImage, adImageAlt, adChoices, adHeadline, adBodyText, adAdvertiser, adCallToAction, adRatingOn, adRatingOff)

  void AfterRead(const Reader& in) const;

 private:
  void FillPicture(const sdk::NativeAd::Assets& assets);
  void FillRatingOrBody(const sdk::NativeAd::Assets& assets);
  void FillTexts(const sdk::NativeAd::Assets& assets);
  void FillLabel(Label& label, const std::string& text, sdk::NativeAd::Part part);
  void Register(sdk::NativeAd::Part part, Node& node);

  // The icon, or else the first main image.
  Ref<Image> adImage;
  Ref<Image> adImageAlt;
  Ref<Image> adChoices;
  Ref<Label> adHeadline;
  Ref<Label> adBodyText;
  Ref<Label> adAdvertiser;
  Ref<Label> adCallToAction;
  // The filled stars over the empty ones.
  Ref<Image> adRatingOn;
  Ref<Image> adRatingOff;

  std::shared_ptr<sdk::NativeAd> unifiedNativeAd;
  bool hasShownAds = false;
};

}  // namespace game
