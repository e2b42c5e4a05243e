/*
 * Copies a reward's icon and amount into the widget once; a later change to the reward needs
 * another SetData call to show.
 */
#include "game/screens/widgets/ui_reward.h"

#include "engine/content/unset_reference.h"
#include "engine/scene/registry.h"
#include "game/data/rewards/reward_config.h"

namespace game {

REGISTER_COMPONENT(UIReward);

void UIReward::AfterRead(const Reader& in) const { UnsetReference::Refuse(*this, in); }

void UIReward::SetData(const RewardConfig& reward) {
  icon->sprite = reward.GetIcon();
  amountText->SetText(fmt::format("{}", reward.amount));
}

}  // namespace game
