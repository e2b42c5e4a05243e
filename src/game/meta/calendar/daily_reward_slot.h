#pragma once

#include "game/prelude.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

struct SlotDailyRewardItem;

// One reward of the calendar: still to come, today's, claimed, or missed and to be had for an ad.
class DailyRewardSlot final : public Component {
 public:
  FIELDS(gotRewardMask, txtDay, icon, txtAmountOrName, reclaimButton)

  void AfterRead(const Reader& in) const;
  void Setup(const SlotDailyRewardItem& row, int slotDay);
  // With `hideAfterClaim` it is the slot's own button, which works for today's slot only.
  void Claim(bool hideAfterClaim);
  void ReClaim();

  [[nodiscard]] int Day() const { return day; }
  void ShowClaimed();

 private:
  void ShowState(bool isMasked, bool isTicked, bool canReclaim);

  // Its first child is the tick.
  Ref<Node> gotRewardMask;
  Ref<Label> txtDay;
  Ref<Image> icon;
  Ref<Label> txtAmountOrName;
  // Optional.
  Ref<Node> reclaimButton;

  const SlotDailyRewardItem* slotReward = nullptr;
  int day = 0;
};

}  // namespace game
