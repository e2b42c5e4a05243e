#pragma once

#include "game/prelude.h"

namespace game {

class Achievement;

// The list of the active achievements, of all groups or of one. Its children are their rows, which come and go as
// claims finish some and unlock others.
class UIAchievement final : public Component {
 public:
  FIELDS(showAll, groupId, rowTemplate)

  // Adds a row even for a hidden achievement.
  void OnAchievementAdded(Achievement& achievement);
  void OnAchievementRemoved(Achievement& achievement);

 private:
  void OnCreate() override;
  [[nodiscard]] bool Lists(const Achievement& achievement) const;

  bool showAll = false;
  int groupId = 0;
  // Has a `UIAchievementItem`.
  Prefab rowTemplate;
};

}  // namespace game
