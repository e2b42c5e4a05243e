/*
 * Shows a prize as it is and doubled, then reports the factor to pay: 2 after a rewarded ad, 1 on
 * closing. `offer` stands for the open choice and also owns the ad's callback. OnWillShow creates
 * it and Claim removes it before raising the event, so a showing reports one factor at most.
 */
#include "game/meta/wheel/double_reward_dialog.h"

#include "engine/content/unset_reference.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/combat/game_event.h"
#include "game/framework/helpers/number_ext.h"
#include "game/meta/wheel/spin_rate_item.h"
#include "game/meta/wheel/ui_slot_spin_item.h"
#include "game/services/ads/ads_admob_native.h"
#include "game/services/ads/ads_manager.h"

namespace game {
namespace {

constexpr int kAdFactor = 2;
constexpr int kAmountDigits = 3;

void ShowPrize(const SpinRateItem& prize, int factor, Image& picture, Label& caption) {
  picture.sprite = prize.icon;
  // Cash is written as on its slot, so that each label states what is paid and the double reads as a double.
  if (prize.typeItem == RewardedType::CASH) {
    caption.SetText(UISlotSpinItem::AmountText(std::int64_t{factor} * prize.amountReward));
    return;
  }
  caption.SetText(fmt::format("{}+{}", DoubleRewardDialog::GetName(prize.typeItem),
                              NumberExt::ToShortString(factor * prize.amountReward, kAmountDigits)));
}

}  // namespace

REGISTER_COMPONENT(DoubleRewardDialog, ACTION(ClaimDoubleRewardBtnHandle), ACTION(CloseBtnHandle));

void DoubleRewardDialog::AfterRead(const Reader& in) const {
  Dialog::AfterRead(in);
  UnsetReference::Refuse(*this, in, {"AdsAdmobNative"});
}

std::string_view DoubleRewardDialog::GetName(RewardedType type) {
  switch (type) {
    case RewardedType::CASH_X2:
      return "GOLD X2";
    case RewardedType::POWER_BOOST:
      return "POWER BOOST";
    case RewardedType::DEFEND_BOOST:
      return "DEFEND BOOST";
    case RewardedType::HP_BOOST:
      return "HP BOOST";
    // Types without a name here get a caption of just "+" and the amount.
    default:
      return "";
  }
}

void DoubleRewardDialog::OnWillShow(const ScreenParams& params) {
  const auto* prize = ParamAt<SpinRateItem>(params);
  if (!prize) Fatal("DoubleReward needs a prize");
  // Replaces an offer left from an earlier showing, and with it drops that one's pending ad
  // answer.
  offer.emplace();
  ShowPrize(*prize, 1, *currentRewardImg, *currentRewardName);
  ShowPrize(*prize, kAdFactor, *nextRewardImg, *nextRewardName);
  if (AdsAdmobNative) AdsAdmobNative->LoadAndShowNativeAds();
}

void DoubleRewardDialog::ClaimDoubleRewardBtnHandle() {
  if (!offer) return;
  claimDoubleBtn->interactable = false;
  const auto settle = [this](bool isRewarded, AdError /*error*/) {
    claimDoubleBtn->interactable = true;
    if (isRewarded) Claim(kAdFactor);
  };
  // Bound to the offer and not to the dialog: if the player closes while the ad is pending, the
  // prize is claimed once and the late answer is dropped.
  AdsManager::Ins()->ShowRewardedAds({&*offer, settle});
}

void DoubleRewardDialog::Claim(int factor) {
  if (!offer) return;
  offer.reset();
  // When the offer ends with an ad pending, the callback that would enable the button again never
  // runs, so it is done here too.
  claimDoubleBtn->interactable = true;
  GameEvent::OnClaimDoubleReward(factor);
  Hide();
  if (AdsAdmobNative) AdsAdmobNative->HideNativeAds();
}

}  // namespace game
