/*
 * Requests a native ad from the ads manager and lays its assets out on the panel's images and
 * labels. The manager's answer goes to `ShowNativeAds`, which has `LoadDataFromAds` take the ad
 * over and fill the elements before the node becomes active and grows into view. `unifiedNativeAd`
 * holds the one ad the panel owns, and the fill steps register their elements on it, so it must be
 * set before they run. `hasShownAds` blocks further load requests until the panel is hidden.
 */
#include "game/services/ads/ads_admob_native.h"

#include "engine/content/unset_reference.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tween.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/log_text.h"

namespace game {
namespace {

using Part = sdk::NativeAd::Part;

constexpr float kGrowSeconds = 0.5f;
constexpr float kRatingSeconds = 0.5f;
constexpr double kBestRating = 5;

}  // namespace

REGISTER_COMPONENT(AdsAdmobNative);

void AdsAdmobNative::AfterRead(const Reader& in) const { UnsetReference::Refuse(*this, in); }

void AdsAdmobNative::LoadAndShowNativeAds(const Callback<bool>& callback) {
  Log::Info("KIVO - AdsAdmobNative LoadAndShowNativeAds Visible");
  if (hasShownAds) {
    Log::Info("KIVO - AdsAdmobNative LoadAndShowNativeAds Visible hasShownAds true");
    return;
  }
  const auto receive = [this, callback](bool isLoaded, std::shared_ptr<sdk::NativeAd> ad) {
    Log::Info("KIVO - AdsAdmobNative LoadAndShowNativeAds isLoaded={}", BoolText(isLoaded));
    if (isLoaded) {
      ShowNativeAds(std::move(ad));
    } else {
      HideNativeAds();
    }
    // The panel has already been shown or hidden when the caller hears. The value is the one
    // reported with the ad, not the outcome of filling the panel.
    callback(isLoaded);
  };
  AdsManager::Ins()->ShowNativeAds({this, receive});
}

void AdsAdmobNative::ShowNativeAds(std::shared_ptr<sdk::NativeAd> ad) {
  // A null or destroyed ad leaves the earlier one in `unifiedNativeAd`, so hiding here is what
  // destroys it. For an ad without images the panel is hidden already, and the second call finds
  // nothing to destroy.
  if (!LoadDataFromAds(std::move(ad))) {
    HideNativeAds();
    return;
  }
  GetNode().SetActive(true);
  hasShownAds = true;
  GetNode().SetLocalScale(kZero);
  TweenScale(GetNode(), 1.0f, kGrowSeconds);
}

void AdsAdmobNative::HideNativeAds() {
  // The field is emptied as the ad is destroyed, so hiding twice destroys it once.
  if (unifiedNativeAd) std::exchange(unifiedNativeAd, nullptr)->Destroy();
  GetNode().SetActive(false);
  hasShownAds = false;
}

bool AdsAdmobNative::LoadDataFromAds(std::shared_ptr<sdk::NativeAd> ad) {
  if (!ad || ad->IsDestroyed()) return false;
  // Receiving the same ad again must not destroy it, since it is about to be shown.
  if (unifiedNativeAd && unifiedNativeAd != ad) unifiedNativeAd->Destroy();
  unifiedNativeAd = std::move(ad);

  const sdk::NativeAd::Assets& assets = unifiedNativeAd->GetAssets();
  // An ad with an icon but no main image is refused too. `FillPicture` relies on this when it
  // takes the front image.
  if (assets.images.empty()) {
    Log::Error("ERROR on load native ad it has no main image");
    HideNativeAds();
    return false;
  }
  FillPicture(assets);
  FillRatingOrBody(assets);
  FillTexts(assets);
  return true;
}

void AdsAdmobNative::FillPicture(const sdk::NativeAd::Assets& assets) {
  // Exactly one of the two images is active, so a panel that is filled again does not keep the
  // other one's picture.
  const bool hasIcon = static_cast<bool>(assets.icon);
  adImage->GetNode().SetActive(hasIcon);
  adImageAlt->GetNode().SetActive(!hasIcon);
  if (hasIcon) {
    adImage->sprite = assets.icon;
    Register(Part::Icon, adImage->GetNode());
  } else {
    adImageAlt->sprite = assets.images.front();
    unifiedNativeAd->RegisterImages({&adImageAlt->GetNode()});
  }
}

void AdsAdmobNative::FillRatingOrBody(const sdk::NativeAd::Assets& assets) {
  // A rating of 0 means unrated, and the body text takes the place of the stars.
  const bool isRated = assets.starRating > 0;
  adBodyText->GetNode().SetActive(!isRated);
  adRatingOn->GetNode().SetActive(isRated);
  adRatingOff->GetNode().SetActive(isRated);
  if (!isRated) {
    FillLabel(*adBodyText, assets.body, Part::Body);
    return;
  }
  // The stars start empty and wait until the panel has grown. A rating of 4 fills them to 4 / 5 =
  // 0.8, from 0.5 to 1.0 seconds after the start.
  adRatingOn->SetFillAmount(0);
  TweenFill(*adRatingOn, static_cast<float>(assets.starRating / kBestRating), kRatingSeconds).SetDelay(kGrowSeconds);
  Log::Info("KIVO LoadDataFromAds Rating {}", assets.starRating);
}

void AdsAdmobNative::FillTexts(const sdk::NativeAd::Assets& assets) {
  adAdvertiser->GetNode().SetActive(assets.advertiser.has_value());
  if (assets.advertiser) FillLabel(*adAdvertiser, *assets.advertiser, Part::Advertiser);
  FillLabel(*adCallToAction, assets.callToAction, Part::CallToAction);
  adChoices->sprite = assets.choicesLogo;
  Register(Part::ChoicesLogo, adChoices->GetNode());
  FillLabel(*adHeadline, assets.headline, Part::Headline);
}

void AdsAdmobNative::FillLabel(Label& label, const std::string& text, Part part) {
  label.SetText(text);
  Register(part, label.GetNode());
}

void AdsAdmobNative::Register(Part part, Node& node) {
  // A refused registration is only logged; the element stays filled and visible.
  if (!unifiedNativeAd->Register(part, node)) Log::Info("KIVO - AdsAdmobNative cannot register {}", EnumName(part));
}

}  // namespace game
