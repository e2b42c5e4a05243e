/*
 * Tracks, unlocks and pays achievements. OnLoad joins the stored states with the settings and
 * builds two indexes, by action and by group, which hold pointers into `achievements`. DoAchieve
 * counts through the action index; DoClaim pays a reached goal and uses the group index to reveal
 * what the claim unlocks. Changes are announced under the achievement's id.
 */
#include "game/data/achievements/user_achievement.h"

#include "game/data/achievements/achievement_setting.h"
#include "game/data/rewards/reward_handler.h"
#include "game/framework/helpers/list_ext.h"

namespace game {

Achievement* UserAchievement::FindById(int achievementId) {
  const auto found = achievements.find(achievementId);
  return found == achievements.end() ? nullptr : &found->second;
}

UserAchievement::Achievements UserAchievement::FindByGroup(int groupId) const {
  const auto found = groupAchievementMap.find(groupId);
  return found == groupAchievementMap.end() ? Achievements{} : found->second;
}

UserAchievement::Achievements UserAchievement::FindActiveByGroup(int groupId) const {
  return ArrayExt::FindAll(FindByGroup(groupId), &Achievement::Active);
}

UserAchievement::Achievements UserAchievement::FindAllActive() {
  Achievements found;
  for (auto& [id, achievement] : achievements) {
    // Activity is stored, so one that has left the settings can still be active; the second test
    // drops it.
    if (achievement.Active() && achievement.Config()) found.push_back(&achievement);
  }
  return found;
}

UserAchievement::Achievements UserAchievement::FindAllActiveByRequire(RequireType requireType, int id) {
  return ArrayExt::FindAll(FindAllActive(), [&](const Achievement* one) { return one->MatchRequire(requireType, id); });
}

UserAchievement::Achievements UserAchievement::FindAllActiveByAction(GameAction action) {
  return ArrayExt::FindAll(FindAllActive(), [&](const Achievement* one) { return one->MatchAction(action); });
}

const std::vector<AchievementGroup>& UserAchievement::Groups() const { return AchievementSetting::Ins()->groups; }

UserAchievement::Achievements UserAchievement::GetAchievementsUnlockedBy(const Achievement& achievement) const {
  // Config() is not null here, because OnLoad puts an achievement in the group index only after
  // finding its configuration.
  return ArrayExt::FindAll(FindByGroup(achievement.GroupId()),
                           [&](const Achievement* other) { return other->Config()->unlockById == achievement.Id(); });
}

void UserAchievement::RegisterRequire(const RequireConfig& require, Achievement& achievement) {
  // Nothing looks for duplicates: an achievement registered twice would gain double progress from
  // each action.
  if (require.type == RequireType::Action) actionAchievementMap[require.action].push_back(&achievement);
}

void UserAchievement::DoAchieve(GameAction action, std::int64_t value) {
  const auto counting = actionAchievementMap.find(action);
  if (counting == actionAchievementMap.end()) return;
  for (Achievement* achievement : counting->second) {
    // A claimed achievement may stay active and visible, so the claim is tested as well. An
    // unclaimed one goes on counting past its goal.
    if (!achievement->Active() || achievement->Claimed()) continue;
    achievement->AddProgress(static_cast<double>(value));
    achievement->Notify();
  }
  Notify();
  dirty = true;
}

void UserAchievement::DoClaim(int achievementId) {
  Achievement* achievement = FindById(achievementId);
  if (!achievement || achievement->Claimed() || !achievement->CanClaim()) return;
  // CanClaim has just passed, which finite progress cannot do without a configuration, so the
  // pointer is not null.
  const AchievementConfig& config = *achievement->Config();
  achievement->SetClaimed();
  achievement->SetActive(!config.hideOnClaimed);
  onAchievementRemoved(*achievement);
  // One claim can reveal several achievements, or none.
  for (Achievement* next : GetAchievementsUnlockedBy(*achievement)) {
    next->SetActive(true);
    onAchievementAdded(*next);
  }
  dirty = true;
  // The claim is written before its rewards, so that no kill can have them paid twice.
  Save();
  RewardHandler::Ins()->Apply(config.rewards);
  Notify({std::to_string(achievementId)});
}

void UserAchievement::OnLoad() {
  for (const AchievementGroup& group : Groups()) {
    for (const AchievementConfig& config : group.achievements) {
      // A stored state is kept and a new one is made only for an unknown id. Map nodes do not
      // move, so the pointers indexed below survive later insertions.
      Achievement& achievement = achievements.try_emplace(config.id, config).first->second;
      // One that was stored under another group no longer finds its configuration.
      if (!achievement.Config()) continue;
      RegisterRequire(config.require, achievement);
      groupAchievementMap[group.id].push_back(&achievement);
    }
  }
  // Runs after the loop above has added every configured achievement. If 5 waits for 9 and 9 were
  // not yet added, the lookup would find nothing and 5 would count as unlocked.
  for (auto& [id, achievement] : achievements) RefreshActive(achievement);
}

void UserAchievement::RefreshActive(Achievement& achievement) {
  const AchievementConfig* config = achievement.Config();
  if (!config) return;
  const Achievement* prerequisite = FindById(config->unlockById);
  // The default `unlockById` of -1 normally finds no achievement, which means there is nothing to
  // wait for.
  const bool isUnlocked = !prerequisite || prerequisite->Claimed();
  achievement.SetActive(isUnlocked && !(achievement.Claimed() && config->hideOnClaimed));
}

}  // namespace game
