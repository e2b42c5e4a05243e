/*
 * Answers look-ups in the level catalogue, by skin and by level number.
 */
#include "game/data/catalogues/game_level_config.h"

#include "game/data/find_by.h"
#include "game/framework/singleton/register_settings.h"

namespace game {

REGISTER_SETTINGS(GameLevelConfig);

LocationItem::LocationItem(std::string name, std::string locationName, Sprite iconLocation)
    : BaseConfig(std::move(name)), locationName(std::move(locationName)), iconLocation(std::move(iconLocation)) {}

EvolutionItem::EvolutionItem(std::string name, Color colour)
    : BaseConfig(std::move(name)), colorOutLineEvolution(colour) {}

const CharacterSkinConfig* GameLevelConfig::FindSkin(SkinName skinName) const {
  return FindBy(characterSkinConfigs, &CharacterSkinConfig::skinName, skinName);
}

const LocationItem& GameLevelConfig::LocationOfLevel(int level) const {
  // Integer division puts levels 1 to 8 at 0 and 9 to 16 at 1. The remainder then wraps: with 3
  // locations, level 25 gives 24 / 8 = 3, and 3 % 3 = 0 is the first again.
  return locationItem.at((level - 1) / kLevelsPerLocation % std::ssize(locationItem));
}

}  // namespace game
