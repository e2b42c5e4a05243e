// The prizes and odds of the chest board, the wheels, the star track and the calendar.
#pragma once

#include "engine/graphics/sprite.h"
#include "game/data/base_config.h"
#include "game/data/enums/equipment_enums.h"
#include "game/prelude.h"

namespace game {

// One kind of prize of the chest board.
struct GachaRateItem : BaseConfig {
  using BaseConfig::BaseConfig;
  GachaRateItem(std::string name, RewardedType typeItem, int ratio, int openRatio);
  // Keeps the id.
  [[nodiscard]] GachaRateItem Clone() const { return CloneWithId(*this); }

  RewardedType typeItem{};
  // The weight in the draw, and what it gains with each chest that misses the top prize.
  int ratio = 0;
  int openRatio = 0;
  FIELDS_EXTENDING(BaseConfig, typeItem, ratio, openRatio)
};

// The odds of one chest board.
struct GachaRateTimes : BaseConfig {
  using BaseConfig::BaseConfig;

  std::vector<GachaRateItem> gachaRate;
  FIELDS_EXTENDING(BaseConfig, gachaRate)
};

// One slot of a wheel.
struct SlotSpinItem : BaseConfig {
  using BaseConfig::BaseConfig;
  SlotSpinItem(std::string name, RewardedType typeItem, Sprite icon, int ratio, int openRatio, int amountReward,
               bool isTopReward);
  SlotSpinItem(std::string name, const SlotSpinItem& source);
  [[nodiscard]] SlotSpinItem Clone() const;

  RewardedType typeItem{};
  Sprite icon;
  // The weight in the draw, and what it gains with each spin where the odds grow.
  int ratio = 0;
  int openRatio = 0;
  // Of a boost; the wheel works out cash itself.
  int amountReward = 0;
  bool isTopReward = false;
  FIELDS_EXTENDING(BaseConfig, typeItem, icon, ratio, openRatio, amountReward, isTopReward)
};

// The odds of one showing of the big wheel.
struct LuckySpinTimes : BaseConfig {
  using BaseConfig::BaseConfig;
  [[nodiscard]] LuckySpinTimes Clone() const;

  // When set, every spin draws from the first list with growing weights; otherwise later spins draw from the second.
  bool isUseOpenRatio = false;
  std::vector<SlotSpinItem> luckySpinRateTimes1;
  std::vector<SlotSpinItem> luckySpinRateTimes2;
  FIELDS_EXTENDING(BaseConfig, isUseOpenRatio, luckySpinRateTimes1, luckySpinRateTimes2)
};

struct MiniLuckySpinConfig : BaseConfig {
  using BaseConfig::BaseConfig;
  // Gives a blank wheel.
  [[nodiscard]] MiniLuckySpinConfig Clone() const { return MiniLuckySpinConfig("New Mini Spin"); }

  int levelUnlock = 0;
  // Hours between two free spins.
  int refeshTime = 0;
  std::vector<SlotSpinItem> miniLuckySpin;
  FIELDS_EXTENDING(BaseConfig, levelUnlock, refeshTime, miniLuckySpin)
};

struct StarProgressConfig : BaseConfig {
  using BaseConfig::BaseConfig;

  // Seconds until a full track starts again.
  int refeshTime = 0;
  // The stars at which each gift stands; the last is the track's length.
  std::vector<int> progressStepStarAmount;
  FIELDS_EXTENDING(BaseConfig, refeshTime, progressStepStarAmount)
};

// One reward of the calendar.
struct SlotDailyRewardItem : BaseConfig {
  using BaseConfig::BaseConfig;
  SlotDailyRewardItem(std::string name, RewardedType typeItem, Sprite icon);
  // This and `Clone` take the kind and the icon only.
  SlotDailyRewardItem(std::string name, const SlotDailyRewardItem& source);
  [[nodiscard]] SlotDailyRewardItem Clone() const;

  RewardedType typeItem{};
  Sprite icon;
  int amount = 0;
  // The position of a variant or a combo within `equipmentType`.
  int itemIndex = 0;
  std::string itemId;
  EquipmentType equipmentType{};
  SkinName skinName{};
  FIELDS_EXTENDING(BaseConfig, typeItem, icon, amount, itemIndex, itemId, equipmentType, skinName)
};

}  // namespace game
