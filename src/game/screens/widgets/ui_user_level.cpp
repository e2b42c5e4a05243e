/*
 * Writes the level and the stage from one shared record into labels; the common base does the
 * subscribing, and each subclass only reads its own field.
 */
#include "game/screens/widgets/ui_user_level.h"

#include "engine/scene/registry.h"
#include "game/data/save/basic_user_data.h"

namespace game {

REGISTER_COMPONENT(UIUserLevel);
REGISTER_COMPONENT(UIUserStage);

void LevelWidget::OnEnable() { Observe(*BasicUserData::Ins(), {"level"}); }

void UIUserLevel::UpdateUI() { levelText->SetText(std::to_string(BasicUserData::Ins()->level)); }

void UIUserStage::UpdateUI() { stageText->SetText(std::to_string(BasicUserData::Ins()->stage)); }

}  // namespace game
