/*
 * Previews the stats one level up, then asks for an answer and passes it on. The saved levels are
 * not raised here. `offer` ties the steps together: it is None until the count ends and again
 * after an answer, and while it is None neither a claim nor a refusal has an effect.
 */
#include "game/meta/unlock/unlock_skin_view.h"

#include "engine/content/unset_reference.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "game/combat/game_event.h"
#include "game/data/save/player_save_data.h"
#include "game/data/settings/global_setting.h"
#include "game/services/ads/rewarded_offer.h"

namespace game {
namespace {

using Stats = StatGrowth::Stats;

constexpr float kPauseSeconds = 0.5f;
constexpr float kCountSeconds = 0.7f;

}  // namespace

REGISTER_COMPONENT(UnlockSkinView, ACTION(OnFreeClaim), ACTION(OnAdsClaim), ACTION(NoThanks));

void UnlockSkinView::AfterRead(const Reader& in) const {
  View::AfterRead(in);
  UnsetReference::Refuse(*this, in);
}

void UnlockSkinView::Show(const ScreenParams& params) {
  View::Show(params);
  ShowOffer(Offer::None);
  growth->Show(Stats::OfPlayer(), Stats::OfPlayer());
  CountAfterPause(Stats::OfPlayer(/*levelsUp=*/1), {this, &UnlockSkinView::MakeOffer});
}

void UnlockSkinView::OnWillShow(const ScreenParams& params) {
  // A missing parameter counts as false, which shows the power text.
  const bool* flag = ParamAt<bool>(params);
  const bool isSkinOffered = flag && *flag;
  skinTxtObj->SetActive(isSkinOffered);
  powerTxtObj->SetActive(!isSkinOffered);
}

void UnlockSkinView::OnAdsClaim() {
  if (GlobalSetting::Ins()->cheatEnabled) return OnFreeClaim();
  OfferForAd({this, &UnlockSkinView::OnFreeClaim}, "Skin");
}

void UnlockSkinView::NoThanks() {
  if (offer == Offer::None) return;
  // The target is the current stats, so after the pause the next numbers drop from the preview
  // back to what the player really has.
  CountAfterPause(Stats::OfPlayer(), {});
  Answer(false);
}

void UnlockSkinView::CountAfterPause(Stats to, Callback<> onDone) {
  const auto count = [this, from = Stats::OfPlayer(), to, onDone] { growth->CountUp(from, to, kCountSeconds, onDone); };
  DelayedCall(kPauseSeconds, {this, count});
}

void UnlockSkinView::MakeOffer() {
  // The exchange reads the flag and clears it in one step, so the free claim is used up when it is
  // offered, not when it is taken.
  ShowOffer(std::exchange(PlayerSaveData::Ins()->isFirstSkinClaim, false) ? Offer::Free : Offer::ForAd);
}

void UnlockSkinView::ShowOffer(Offer newOffer) {
  offer = newOffer;
  claimFreeBtnObj->SetActive(offer == Offer::Free);
  claimBtn->GetNode().SetActive(offer == Offer::ForAd);
  noTksBtn->SetActive(offer == Offer::ForAd);
}

void UnlockSkinView::Answer(bool isClaim) {
  if (offer == Offer::None) return;
  // Withdrawn before the event, so an answer given while the listeners run finds no offer.
  ShowOffer(Offer::None);
  GameEvent::OnClaimSkin(isClaim);
  if (isClaim) PlayerSaveData::Ins()->Save();
}

}  // namespace game
