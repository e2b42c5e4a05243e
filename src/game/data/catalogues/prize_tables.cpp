/*
 * Builds and copies prize entries. The constructors that take a source delegate to those that take
 * single fields, so a field outside that parameter list keeps its default in the copy. The `Clone`
 * methods of the slots go through them, and that of a whole wheel clones its slots in turn.
 */
#include "game/data/catalogues/prize_tables.h"

#include "game/framework/helpers/list_ext.h"

namespace game {
namespace {

constexpr const char* kClonedSlotName = "New Clone Slot Spin";

}  // namespace

GachaRateItem::GachaRateItem(std::string name, RewardedType typeItem, int ratio, int openRatio)
    : BaseConfig(std::move(name)), typeItem(typeItem), ratio(ratio), openRatio(openRatio) {}

SlotSpinItem::SlotSpinItem(std::string name, RewardedType typeItem, Sprite icon, int ratio, int openRatio,
                           int amountReward, bool isTopReward)
    : BaseConfig(std::move(name)),
      typeItem(typeItem),
      icon(std::move(icon)),
      ratio(ratio),
      openRatio(openRatio),
      amountReward(amountReward),
      isTopReward(isTopReward) {}

SlotSpinItem::SlotSpinItem(std::string name, const SlotSpinItem& source)
    : SlotSpinItem(std::move(name), source.typeItem, source.icon, source.ratio, source.openRatio, source.amountReward,
                   source.isTopReward) {}

// The braces pick the constructor that takes a source, so the copy bears the fixed name and not
// its source's.
SlotSpinItem SlotSpinItem::Clone() const { return {kClonedSlotName, *this}; }

LuckySpinTimes LuckySpinTimes::Clone() const {
  LuckySpinTimes copy(configName + "_Clone");
  copy.isUseOpenRatio = isUseOpenRatio;
  // Each slot goes through its own `Clone`, so the copied wheel keeps the odds and the order but
  // its slots are renamed.
  copy.luckySpinRateTimes1 = ListExt::Map(luckySpinRateTimes1, &SlotSpinItem::Clone);
  copy.luckySpinRateTimes2 = ListExt::Map(luckySpinRateTimes2, &SlotSpinItem::Clone);
  return copy;
}

SlotDailyRewardItem::SlotDailyRewardItem(std::string name, RewardedType typeItem, Sprite icon)
    : BaseConfig(std::move(name)), typeItem(typeItem), icon(std::move(icon)) {}

SlotDailyRewardItem::SlotDailyRewardItem(std::string name, const SlotDailyRewardItem& source)
    : SlotDailyRewardItem(std::move(name), source.typeItem, source.icon) {}

SlotDailyRewardItem SlotDailyRewardItem::Clone() const { return {kClonedSlotName, *this}; }

}  // namespace game
