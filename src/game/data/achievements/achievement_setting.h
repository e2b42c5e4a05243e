#pragma once

#include "game/data/base_data.h"
#include "game/data/rewards/reward_config.h"
#include "game/data/save/big_number.h"
#include "game/framework/singleton/singleton.h"

namespace game {

// What an achievement counts, and how much of it is needed.
struct RequireConfig {
  // One unit of the first currency.
  [[nodiscard]] static RequireConfig Create();
  [[nodiscard]] RequireConfig Clone() const { return *this; }
  [[nodiscard]] RequireConfig CloneWithUpgradeRequire() const;

  RequireType type{};
  // Of a currency or an item.
  int requireId = 0;
  GameAction action = 0;
  double require = 1;
  std::optional<BigNumber> bigRequire;
  FIELDS(type, requireId, action, require, bigRequire)
};

struct AchievementConfig : BaseData {
  AchievementConfig() = default;
  AchievementConfig(int groupId, std::string name) : BaseData(std::move(name)), groupId(groupId) {}

  int groupId = 0;
  int priority = 0;
  Sprite icon;
  // The achievement whose claim makes this one appear.
  int unlockById = -1;
  bool hideOnClaimed = false;
  RequireConfig require = RequireConfig::Create();
  std::vector<RewardConfig> rewards{RewardConfig::Create()};
  bool removedAfterCompleted = false;
  FIELDS_EXTENDING(BaseData, groupId, priority, icon, unlockById, hideOnClaimed, require, rewards,
                   removedAfterCompleted)
};

struct AchievementGroup : BaseData {
  using BaseData::BaseData;

  void AfterRead(const Reader& in) const;

  RewardConfig bonus = RewardConfig::Create();
  bool showAchievement = false;
  std::vector<AchievementConfig> achievements;
  FIELDS_EXTENDING(BaseData, bonus, showAchievement, achievements)
};

struct AchievementSetting : SingletonScriptObject<AchievementSetting> {
  [[nodiscard]] const AchievementConfig* FindAchievement(int groupId, int achievementId) const;

  bool showGroup = false;
  // The designer's names of the game actions.
  std::vector<std::string> actions;
  std::vector<AchievementGroup> groups;
  FIELDS(showGroup, actions, groups)
};

}  // namespace game
