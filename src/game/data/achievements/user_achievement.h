#pragma once

#include <map>

#include "game/data/achievements/achievement.h"
#include "game/data/save/user_data.h"

namespace game {

struct AchievementGroup;
struct RequireConfig;

// The state of every achievement ever configured. One that has left the settings stays stored and is in no list.
class UserAchievement : public SavedRecord<UserAchievement> {
 public:
  using Achievements = std::vector<Achievement*>;

  [[nodiscard]] Achievement* FindById(int achievementId);
  [[nodiscard]] Achievements FindByGroup(int groupId) const;
  [[nodiscard]] Achievements FindActiveByGroup(int groupId) const;
  [[nodiscard]] Achievements FindAllActive();
  [[nodiscard]] Achievements FindAllActiveByRequire(RequireType requireType, int id);
  [[nodiscard]] Achievements FindAllActiveByAction(GameAction action);
  [[nodiscard]] const std::vector<AchievementGroup>& Groups() const;
  // Within its own group.
  [[nodiscard]] Achievements GetAchievementsUnlockedBy(const Achievement& achievement) const;

  void RegisterRequire(const RequireConfig& require, Achievement& achievement);
  void DoAchieve(GameAction action, std::int64_t value);
  // Pays an achievement whose goal is reached, once, and saves the claim before its rewards.
  void DoClaim(int achievementId);

  std::map<int, Achievement> achievements;
  // Raised by a claim: for each achievement that it makes appear, and for the claimed one.
  Event<Achievement&> onAchievementAdded;
  Event<Achievement&> onAchievementRemoved;
  FIELDS(achievements)

 private:
  void OnLoad() override;
  void RefreshActive(Achievement& achievement);

  std::map<GameAction, Achievements> actionAchievementMap;
  std::map<int, Achievements> groupAchievementMap;
};

}  // namespace game
