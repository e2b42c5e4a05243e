#pragma once

#include "engine/ui/label.h"
#include "game/screens/widgets/record_widget.h"

namespace game {

// A label that follows the general level and stage of `BasicUserData`.
class LevelWidget : public RecordWidget {
 private:
  void OnEnable() override;
};

class UIUserLevel final : public LevelWidget {
 public:
  FIELDS(levelText)

  void UpdateUI() override;

 private:
  Ref<Label> levelText;
};

class UIUserStage final : public LevelWidget {
 public:
  FIELDS(stageText)

  void UpdateUI() override;

 private:
  Ref<Label> stageText;
};

}  // namespace game
