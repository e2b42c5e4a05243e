/*
 * Reports the action chosen in content to UserAchievement as done once, each time content invokes
 * PerformAction.
 */
#include "game/data/achievements/game_action_peformer.h"

#include "engine/scene/registry.h"
#include "game/data/achievements/user_achievement.h"

namespace game {

REGISTER_COMPONENT(GameActionPeformer, ACTION(PerformAction));

void GameActionPeformer::PerformAction() const { UserAchievement::Ins()->DoAchieve(gameAction, 1); }

}  // namespace game
