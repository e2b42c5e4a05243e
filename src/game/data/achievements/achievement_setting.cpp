/*
 * Finds achievement configurations by group and id, and builds and checks the entries that the
 * settings hold.
 */
#include "game/data/achievements/achievement_setting.h"

#include "game/data/find_by.h"
#include "game/data/settings/currency_setting.h"
#include "game/framework/singleton/register_settings.h"

namespace game {

REGISTER_SETTINGS(AchievementSetting);

// Needs at least one currency in the settings, since front() of an empty list is undefined.
RequireConfig RequireConfig::Create() { return {.requireId = CurrencySetting::Ins()->currencies.front().id}; }

RequireConfig RequireConfig::CloneWithUpgradeRequire() const {
  RequireConfig harder = Clone();
  // A goal of 1 becomes 2; `bigRequire` is copied unchanged.
  ++harder.require;
  return harder;
}

void AchievementGroup::AfterRead(const Reader& in) const {
  for (const AchievementConfig& achievement : achievements) {
    // An achievement looks itself up through its `groupId`, so a wrong one would search another
    // group and find no configuration.
    in.Require(achievement.groupId == id, "\"" + achievement.name + "\" has the groupId of another group");
  }
}

const AchievementConfig* AchievementSetting::FindAchievement(int groupId, int achievementId) const {
  const AchievementGroup* group = FindBy(groups, &AchievementGroup::id, groupId);
  return group ? FindBy(group->achievements, &AchievementConfig::id, achievementId) : nullptr;
}

}  // namespace game
