#pragma once

#include "game/data/catalogues/prize_tables.h"

namespace game {

// A wheel's own copy of one of its rows, and the prize that "DoubleReward" is opened with.
struct SpinRateItem {
  SpinRateItem() = default;
  explicit SpinRateItem(const SlotSpinItem& row)
      : typeItem(row.typeItem),
        icon(row.icon),
        ratio(row.ratio),
        openRatio(row.openRatio),
        amountReward(row.amountReward),
        isTopReward(row.isTopReward) {}

  RewardedType typeItem{};
  Sprite icon;
  int ratio = 0;
  int openRatio = 0;
  int amountReward = 0;
  bool isTopReward = false;
};

}  // namespace game
