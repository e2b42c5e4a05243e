/*
 * Turns a button click into the choice of a group: `SetData` stores the group's id, and a click
 * hands it to `OnSelect` first, then to the calls in `OnEvent`.
 */
#include "game/meta/achievements/achievement_group_item.h"

#include "engine/content/unset_reference.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/data/achievements/achievement_setting.h"

namespace game {

REGISTER_COMPONENT(AchievementGroupItem);

void AchievementGroupItem::AfterRead(const Reader& in) const {
  UnsetReference::Refuse(*this, in, {"nameText", "bonusText"});
}

void AchievementGroupItem::SetData(const AchievementGroup& group) {
  groupId = group.id;
  if (nameText) nameText->SetText(group.name);
}

void AchievementGroupItem::OnCreate() { controller->clicked += {this, &AchievementGroupItem::Select}; }

void AchievementGroupItem::Select() {
  if (groupId == kNoGroup) return;
  OnSelect(groupId);
  // The calls take text, so group 3 arrives as "3".
  for (const ActionCall& call : OnEvent) call(std::to_string(groupId));
}

}  // namespace game
