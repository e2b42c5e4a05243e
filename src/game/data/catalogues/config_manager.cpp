/*
 * Folds a level number into the size of the level catalogue.
 */
#include "game/data/catalogues/config_manager.h"

#include "engine/scene/registry.h"
#include "game/data/catalogues/game_level_config.h"

namespace game {

REGISTER_COMPONENT(ConfigManager);

int ConfigManager::CalcLevel(int level) const {
  const int count = static_cast<int>(GameLevelConfig::Instance()->levelConfigs.size());
  // With 10 levels, 10 stays 10 and 11 gives 1.
  return level <= count ? level : (level - 1) % count + 1;
}

}  // namespace game
