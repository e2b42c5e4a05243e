#pragma once

#include "game/meta/wheel/spin_rate_item.h"
#include "game/prelude.h"

namespace engine {
class IdleMotion;
class Image;
class Label;
}  // namespace engine

namespace game {

// One slot of a reward wheel: it shows its row's prize, rolls the amount of a cash prize, and pays.
class UISlotSpinItem final : public Component {
 public:
  FIELDS(iconImg, topObj, topImg, nameTxt, animationTween)

  void AfterRead(const Reader& in) const;
  [[nodiscard]] static std::string_view GetNameSlot(RewardedType type);
  // "+1,200": how a slot first writes its amount.
  [[nodiscard]] static std::string AmountText(std::int64_t amount);

  void SetUp(const SlotSpinItem& row);
  void ConvertRateItem(const SlotSpinItem& row) { currentSlot = SpinRateItem(row); }
  // These two show `currentSlot` and roll its cash anew, except in the top frame.
  void ReSetUp();
  void ForceSetUpNormalSlot();
  void LoadSpriteTopReward(const Sprite& icon);

  // Whether it sits at its wheel's top position.
  [[nodiscard]] bool IsTopReward() const { return isTopReward; }
  void SetIsTopReward(bool isTop) { isTopReward = isTop; }

  void CashReward();
  [[nodiscard]] std::int64_t CASHREWARD() const { return cashReward; }
  [[nodiscard]] std::int64_t GetAmountReward() const;
  // Pays cash or a boost `factor` times over; it is saved at once.
  void ClaimReward(int factor) const;

  SpinRateItem currentSlot;

 private:
  void ShowRow(bool isInTopFrame);

  Ref<Image> iconImg;
  Ref<Node> topObj;
  Ref<Image> topImg;
  Ref<Label> nameTxt;
  Ref<IdleMotion> animationTween;

  bool isTopReward = false;
  std::int64_t cashReward = 0;
};

}  // namespace game
