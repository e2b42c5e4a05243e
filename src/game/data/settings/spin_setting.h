#pragma once

#include "game/data/base_data.h"
#include "game/data/rewards/price_config.h"
#include "game/data/rewards/reward_config.h"
#include "game/framework/singleton/singleton.h"

namespace game {

struct SpinItemConfig : BaseData {
  using BaseData::BaseData;

  Sprite icon;
  RewardConfig reward = RewardConfig::Create();
  std::string unitName;
  // The weight in the draw, and the chance that the list of odds shows.
  int ratio = 100;
  float ratioPercent = 100;
  std::string description;
  FIELDS_EXTENDING(BaseData, icon, reward, unitName, ratio, ratioPercent, description)
};

// One configurable wheel.
struct SpinConfig : BaseData {
  using BaseData::BaseData;

  [[nodiscard]] const SpinItemConfig* Find(int itemId) const;
  // True for the first item with the greatest amount, if that is above 0.
  [[nodiscard]] bool IsBiggestReward(int itemId) const;

  // A spin costs a rewarded ad instead of `cost`.
  bool watchAd = false;
  // The reward factor of a premium spin.
  float multiplyValue = 3;
  PriceConfig cost;
  PriceConfig premiumCost;
  // Ids of timers: spins are premium while the first runs, and the second spaces those that cost an ad.
  int premiumSpinTimer = -1;
  int freeSpinTimer = -1;
  std::vector<SpinItemConfig> spinItems;
  FIELDS_EXTENDING(BaseData, watchAd, multiplyValue, cost, premiumCost, premiumSpinTimer, freeSpinTimer, spinItems)
};

struct SpinSetting : SingletonScriptObject<SpinSetting> {
  [[nodiscard]] const SpinConfig* Find(int spinId) const;

  std::vector<SpinConfig> spins;
  FIELDS(spins)
};

}  // namespace game
