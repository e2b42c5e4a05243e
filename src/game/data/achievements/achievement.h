#pragma once

#include "game/data/enums/economy_enums.h"
#include "game/prelude.h"

namespace game {

struct AchievementConfig;

// The player's state of one achievement. Its observers listen to `UserAchievement` under its id in decimal.
class Achievement : public Owner {
 public:
  Achievement() = default;
  explicit Achievement(const AchievementConfig& config);

  [[nodiscard]] int Id() const { return id; }
  [[nodiscard]] int GroupId() const { return groupId; }
  [[nodiscard]] double Progress() const { return progress; }
  // It is shown, and counts.
  [[nodiscard]] bool Active() const { return active; }
  [[nodiscard]] bool Hide() const { return hide; }
  [[nodiscard]] bool Claimed() const { return claimed; }

  // Null for one that has left the settings: it matches nothing and its goal is never reached.
  [[nodiscard]] const AchievementConfig* Config() const;
  [[nodiscard]] double Require() const;
  // Stays true after the claim.
  [[nodiscard]] bool CanClaim() const { return progress >= Require(); }
  [[nodiscard]] float ProgressPercent() const { return static_cast<float>(progress / Require()); }
  [[nodiscard]] bool MatchRequire(RequireType requireType, int requireId) const;
  [[nodiscard]] bool MatchAction(GameAction action) const;

  void AddProgress(double value) { progress += value; }
  // Never lowers it.
  void UpdateProgress(double value) { progress = std::max(progress, value); }
  void SetHide(bool isHidden) { hide = isHidden; }
  void SetActive(bool isActive) { active = isActive; }
  void SetClaimed() { claimed = true; }
  void Notify() const;

  FIELDS(id, groupId, progress, active, hide, claimed)

 private:
  int id = 0;
  int groupId = 0;
  double progress = 0;
  bool active = true;
  bool hide = false;
  bool claimed = false;
};

}  // namespace game
