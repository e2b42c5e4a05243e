/*
 * Keeps a row for each listed achievement as a child of its node. The list is filled from the
 * player's record on creation and then follows the record's added and removed events.
 */
#include "game/meta/achievements/ui_achievement.h"

#include "engine/scene/registry.h"
#include "game/data/achievements/achievement_setting.h"
#include "game/data/achievements/user_achievement.h"
#include "game/framework/helpers/object_extension.h"
#include "game/meta/achievements/ui_achievement_item.h"

namespace game {

REGISTER_COMPONENT(UIAchievement);

void UIAchievement::OnCreate() {
  ObjectExtension::RemoveAllChildren(*this);
  UserAchievement& record = *UserAchievement::Ins();
  for (Achievement* achievement : showAll ? record.FindAllActive() : record.FindActiveByGroup(groupId)) {
    if (!achievement->Hide()) OnAchievementAdded(*achievement);
  }
  record.onAchievementAdded += {this, &UIAchievement::OnAchievementAdded};
  record.onAchievementRemoved += {this, &UIAchievement::OnAchievementRemoved};
}

bool UIAchievement::Lists(const Achievement& achievement) const {
  // An achievement without a config belongs to no group, so only a list with `showAll` takes it.
  return showAll || (achievement.Config() && achievement.Config()->groupId == groupId);
}

void UIAchievement::OnAchievementAdded(Achievement& achievement) {
  if (Lists(achievement)) rowTemplate.Instantiate(&GetNode()).Get<UIAchievementItem>()->SetData(achievement);
}

void UIAchievement::OnAchievementRemoved(Achievement& achievement) {
  if (!Lists(achievement)) return;
  const std::vector<UIAchievementItem*> rows = GetNode().GetAllInChildren<UIAchievementItem>();
  // Compares addresses, so a row is found by the very object it was given. One that was hidden at
  // the first fill may have no row.
  const auto row = std::ranges::find(rows, &achievement, &UIAchievementItem::Achievement);
  if (row != rows.end()) (*row)->GetNode().Destroy();
}

}  // namespace game
