#pragma once

#include "engine/scene/action_call.h"
#include "game/prelude.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

struct AchievementGroup;

// The button of one group of achievements. It does nothing until it has been given its group.
class AchievementGroupItem final : public Component {
 public:
  static constexpr int kNoGroup = -1;

  // Each call gets the group's id as its argument.
  using AchievementGroupEvent = std::vector<ActionCall>;

  FIELDS(nameText, bonusText, controller, OnEvent, groupId)

  void AfterRead(const Reader& in) const;
  void SetData(const AchievementGroup& group);

  Callback<int /*groupId*/> OnSelect;
  // For the owner to fill.
  Ref<Label> bonusText;

 private:
  void OnCreate() override;
  void Select();

  // Optional.
  Ref<Label> nameText;
  Ref<Button> controller;
  AchievementGroupEvent OnEvent;
  int groupId = kNoGroup;
};

}  // namespace game
