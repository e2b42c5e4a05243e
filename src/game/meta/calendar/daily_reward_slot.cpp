/*
 * Draws one slot of the calendar and passes its claims on to the dialog above it. `Setup` works
 * out the state from today's number and the claimed days, and `ShowState` turns it into mask, tick
 * and ad button. The dialog answers a claim with `ShowClaimed`.
 */
#include "game/meta/calendar/daily_reward_slot.h"

#include "engine/content/unset_reference.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/data/catalogues/prize_tables.h"
#include "game/meta/calendar/daily_reward_dialog.h"
#include "game/services/ads/rewarded_offer.h"

namespace game {
namespace {

constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.5f;
constexpr float kClaimedScale = 0.9f;

std::string AmountOrName(const SlotDailyRewardItem& row) {
  switch (row.typeItem) {
    case RewardedType::WEAPON:
      return std::string(EnumName(row.equipmentType));
    case RewardedType::SKIN:
      return std::string(EnumName(row.skinName));
    case RewardedType::COMBO:
      return "COMBO SKILL";
    default:
      return std::to_string(row.amount);
  }
}

}  // namespace

REGISTER_COMPONENT(DailyRewardSlot, ACTION(Claim), ACTION(ReClaim));

void DailyRewardSlot::AfterRead(const Reader& in) const { UnsetReference::Refuse(*this, in, {"reclaimButton"}); }

void DailyRewardSlot::Setup(const SlotDailyRewardItem& row, int slotDay) {
  // Only the address is kept, for the later claim, so the row must outlive its use here.
  slotReward = &row;
  day = slotDay;
  txtDay->SetText(fmt::format("Day {}", day));
  icon->sprite = row.icon;
  txtAmountOrName->SetText(AmountOrName(row));

  const int today = DailyRewardDialog::Today();
  const bool isClaimed = DailyRewardDialog::IsClaimed(day);
  const bool isDue = day == today && !isClaimed;
  // On day 4, an unclaimed day 2 is masked and offers the ad, while day 6 is only masked.
  ShowState(/*isMasked=*/!isDue, /*isTicked=*/isClaimed, /*canReclaim=*/day < today && !isClaimed);
  if (isDue) TweenScale(GetNode(), kPulseScale, kPulseSeconds).SetLoops(Tween::kForever, LoopType::Yoyo);
}

void DailyRewardSlot::Claim(bool hideAfterClaim) {
  // The mask is up on all but today's unclaimed slot. The ad's path skips this test because a
  // missed day is masked too.
  if (hideAfterClaim && gotRewardMask->IsActiveSelf()) return;
  GetNode().GetInParents<DailyRewardDialog>()->ClaimDay(day, *slotReward, hideAfterClaim);
}

void DailyRewardSlot::ReClaim() {
  OfferForAd({this, [this] { Claim(/*hideAfterClaim=*/false); }});
}

void DailyRewardSlot::ShowClaimed() {
  ShowState(/*isMasked=*/true, /*isTicked=*/true, /*canReclaim=*/false);
  // Comes after `ShowState`, which puts the scale back to one.
  GetNode().SetLocalScale(Vec3(kClaimedScale));
}

void DailyRewardSlot::ShowState(bool isMasked, bool isTicked, bool canReclaim) {
  // The endless pulse must stop before the scale is reset, or it would go on overwriting it.
  KillTweens(&GetNode());
  GetNode().SetLocalScale(kOne);
  gotRewardMask->SetActive(isMasked);
  gotRewardMask->Child(0).SetActive(isTicked);
  if (reclaimButton) reclaimButton->SetActive(canReclaim);
}

}  // namespace game
