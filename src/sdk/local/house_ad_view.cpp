/*
 * Puts house ads on screen from prefabs and plays a full-screen one through to its end. `Present`
 * either fails the request or opens a prefab, whose `OnCreate` fills it from the rotation, and
 * hands it the reports and the outcome. From then on `Update` drives it: it reports the opening,
 * runs the clock, grants the reward and calls `End`.
 */
#include "sdk/local/house_ad_view.h"

#include <fmt/core.h>

#include "engine/content/unset_reference.h"
#include "engine/core/time.h"
#include "engine/scene/content_check.h"
#include "engine/scene/prefab.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "sdk/local/local_settings.h"

namespace sdk {
namespace {

constexpr std::string_view kFolder = "UI/Ads";
// How long the reward is shown, and how soon an ad that is to be skipped closes.
constexpr float kEarnedSeconds = 0.8f;
constexpr float kSkipSeconds = 1;

}  // namespace

REGISTER_COMPONENT(HouseAdView);
REGISTER_COMPONENT(FullScreenAd, ACTION(Close));

void FullScreenAd::AfterRead(const Reader& in) const { UnsetReference::Refuse(*this, in, {"earned"}); }

CONTENT_CHECK(EachAdLayoutShowsAHouseAd) {
  for (const char* name : {"BannerAd", "HostNativeAd", "InterstitialAd", "RewardedAd"}) {
    const Prefab layout(fmt::format("{}/{}", kFolder, name));
    problems.Require(layout.Template().Get<HouseAdView>(), layout.Address(), "HouseAdView", "is missing");
  }
}

void HouseAdView::AfterRead(const Reader& in) const { UnsetReference::Refuse(*this, in); }

Node& HouseAdView::Open(std::string_view prefabName) {
  Node& node = Prefab(fmt::format("{}/{}", kFolder, prefabName)).Instantiate();
  node.KeepAcrossScenes();
  return node;
}

void HouseAdView::OnCreate() {
  const HouseAd& ad = LocalSettings::NextHouseAd();
  headline->SetText(ad.headline);
  body->SetText(ad.body);
  picture->sprite = ad.picture;
}

void FullScreenAd::Present(Kind kind, bool isLoaded, Reports reports) {
  const AdOutcome outcome = PerRun<OutsideWorld>().adOutcome;
  // A failure is reported through a delayed call, so it never arrives inside `Present`.
  if (!isLoaded || outcome == AdOutcome::Fail || Scene::Find<FullScreenAd>()) {
    DelayedCall(0, reports.failed);
    return;
  }
  FullScreenAd& ad = *HouseAdView::Open(kind == Kind::Rewarded ? "RewardedAd" : "InterstitialAd").Get<FullScreenAd>();
  ad.reports = std::move(reports);
  // Kept for the ad's life, so a change to `OutsideWorld` does not alter one already showing.
  ad.outcome = outcome;
  ad.ShowClock();
}

void FullScreenAd::Update() {
  if (!std::exchange(hasOpened, true)) reports.opened();
  elapsed += Time::RealDelta();
  ShowClock();
  const bool isSkipped = outcome == AdOutcome::Skip && elapsed >= kSkipSeconds;
  // With `seconds` at 3, a rewarded ad earns at 3 s and ends at 3.8 s, while a skipped one ends at
  // 1 s unpaid.
  if (earned && elapsed >= seconds && !isSkipped && !hasEarned) Earn();
  if (isClosing || isSkipped || elapsed >= seconds + (earned ? kEarnedSeconds : 0)) End();
}

void FullScreenAd::ShowClock() const {
  // Rounds up: at 0.4 s of 3 the text is 3, and it reaches 0 only when the time is up.
  countdown->SetText(std::to_string(static_cast<int>(std::ceil(std::max(seconds - elapsed, 0.0f)))));
  progress->SetFillAmount(1 - elapsed / seconds);
}

void FullScreenAd::Earn() {
  hasEarned = true;
  earned->SetActive(true);
  if (outcome != AdOutcome::LateReward) reports.rewarded();
}

void FullScreenAd::End() {
  GetNode().SetActive(false);
  GetNode().Destroy();
  reports.closed();
  // `LateReward` pays here instead of in `Earn`, by a delayed call after `closed`.
  if (hasEarned && outcome == AdOutcome::LateReward) DelayedCall(0, reports.rewarded);
}

}  // namespace sdk
