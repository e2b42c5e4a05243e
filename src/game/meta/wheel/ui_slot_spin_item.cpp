/*
 * Shows one wheel slot's prize and pays it out. SetUp copies the row into `currentSlot` and shows
 * it as a plain icon or in the top frame. A cash amount does not come from the row: it is rolled
 * while the slot is being shown and kept in `cashReward`. GetAmountReward then gives that same
 * roll to the label, the saved note and the payout, so showing the slot again between the draw and
 * the claim could change what is paid.
 */
#include "game/meta/wheel/ui_slot_spin_item.h"

#include "engine/content/unset_reference.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/motion.h"
#include "game/data/rewards/unclaimed_prizes.h"
#include "game/framework/helpers/number_ext.h"
#include "game/meta/prizes.h"
#include "game/services/analytics/tracking_manager.h"

namespace game {
namespace {

using enum RewardedType;

constexpr int kAmountDigits = 5;

// Empty for the kinds that a slot does not pay.
std::string TrackingWord(RewardedType type) {
  switch (type) {
    case CASH:
      return "Coin";
    case CASH_X2:
      return "Coinx2";
    case POWER_BOOST:
      return "Dmgx2";
    case DEFEND_BOOST:
      return "Block";
    case HP_BOOST:
      return "Hp45";
    default:
      return "";
  }
}

}  // namespace

REGISTER_COMPONENT(UISlotSpinItem);

void UISlotSpinItem::AfterRead(const Reader& in) const { UnsetReference::Refuse(*this, in); }

std::string_view UISlotSpinItem::GetNameSlot(RewardedType type) {
  switch (type) {
    case CASH:
      return "GOLD";
    case WEAPON:
      return "WEAPON";
    case CASH_X2:
      return "DOUBLE GOLD";
    case POWER_BOOST:
      return "POWER BOOST";
    case DEFEND_BOOST:
      return "DEFEND BOOST";
    case HP_BOOST:
      return "POTION";
    default:
      return "";
  }
}

std::string UISlotSpinItem::AmountText(std::int64_t amount) {
  return "+" + NumberExt::ToShortString(amount, kAmountDigits);
}

void UISlotSpinItem::SetUp(const SlotSpinItem& row) {
  ConvertRateItem(row);
  ReSetUp();
  // Replaces the plain "+1200" form that ShowRow has just written; a later ReSetUp brings the
  // plain form back.
  nameTxt->SetText(AmountText(GetAmountReward()));
}

void UISlotSpinItem::ReSetUp() {
  animationTween->SetEnabled(isTopReward);
  ShowRow(isTopReward);
}

void UISlotSpinItem::ForceSetUpNormalSlot() { ShowRow(/*isInTopFrame=*/false); }

void UISlotSpinItem::ShowRow(bool isInTopFrame) {
  topObj->SetActive(isInTopFrame);
  iconImg->GetNode().SetActive(!isInTopFrame);
  iconImg->sprite = currentSlot.icon;
  // The roll has to come before the text below, which reads it through GetAmountReward.
  if (currentSlot.typeItem == CASH && !isInTopFrame) CashReward();
  nameTxt->SetText(fmt::format("+{}", GetAmountReward()));
}

void UISlotSpinItem::LoadSpriteTopReward(const Sprite& icon) { topImg->sprite = icon; }

void UISlotSpinItem::CashReward() { cashReward = CashPrizeRange::OfNextUpgrades().Roll(); }

std::int64_t UISlotSpinItem::GetAmountReward() const {
  switch (currentSlot.typeItem) {
    case CASH:
      return cashReward;
    case WEAPON:
      return 1;
    case CASH_X2:
    case POWER_BOOST:
    case DEFEND_BOOST:
    case HP_BOOST:
      return currentSlot.amountReward;
    default:
      return 0;
  }
}

void UISlotSpinItem::ClaimReward(int factor) const {
  const std::string word = TrackingWord(currentSlot.typeItem);
  // A kind without a word is neither paid nor tracked, so a weapon ends here although its amount
  // is 1.
  if (word.empty()) return;

  PayPrize(currentSlot.typeItem, factor * GetAmountReward());
  TrackingManager::Ins()->SendTracking({"Spin", word});
  // A cash prize of 150 claimed with factor 2 pays 300 and sends both "Coin" and "Coin_Ads"; with
  // factor 1 only the first is sent.
  if (factor > 1) TrackingManager::Ins()->SendTracking({"Ads", word + "_Ads"});
}

}  // namespace game
