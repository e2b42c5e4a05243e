/*
 * Answers questions about an achievement from its configuration, which is looked up by group and
 * id on each call instead of being kept as a pointer. Each query has an answer for a failed
 * lookup.
 */
#include "game/data/achievements/achievement.h"

#include "game/data/achievements/achievement_setting.h"
#include "game/data/achievements/user_achievement.h"

namespace game {

Achievement::Achievement(const AchievementConfig& config) : id(config.id), groupId(config.groupId) {}

const AchievementConfig* Achievement::Config() const { return AchievementSetting::Ins()->FindAchievement(groupId, id); }

double Achievement::Require() const {
  const AchievementConfig* config = Config();
  // Infinity keeps finite progress below the goal and makes ProgressPercent 0, since 5 / infinity
  // is 0.
  return config ? config->require.require : std::numeric_limits<double>::infinity();
}

bool Achievement::MatchRequire(RequireType requireType, int requireId) const {
  const AchievementConfig* config = Config();
  return config && config->require.type == requireType && config->require.requireId == requireId;
}

bool Achievement::MatchAction(GameAction action) const {
  const AchievementConfig* config = Config();
  return config && config->require.type == RequireType::Action && config->require.action == action;
}

// Achievement 12 notifies under the scope "12".
void Achievement::Notify() const { UserAchievement::Ins()->Notify({std::to_string(id)}); }

}  // namespace game
