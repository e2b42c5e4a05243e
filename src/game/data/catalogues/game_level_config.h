#pragma once

#include "game/data/catalogues/prize_tables.h"
#include "game/framework/singleton/singleton.h"

namespace game {

// The opponent of one configured level.
struct LevelConfigs : BaseConfig {
  using BaseConfig::BaseConfig;
  [[nodiscard]] LevelConfigs Clone() const { return CloneWithId(*this); }

  float powerBarSpeed = 0;
  SkinName characterName{};
  EquipmentType equipment{};
  // The variant of `equipment`, or -1 for a random one.
  int weaponSkinIndex = 0;
  FIELDS_EXTENDING(BaseConfig, powerBarSpeed, characterName, equipment, weaponSkinIndex)
};

// A skin that the player can own.
struct CharacterSkinConfig : BaseConfig {
  using BaseConfig::BaseConfig;
  [[nodiscard]] CharacterSkinConfig Clone() const { return CloneWithId(*this); }

  SkinName skinName{};
  Prefab prefab;
  FIELDS_EXTENDING(BaseConfig, skinName, prefab)
};

struct LocationItem : BaseConfig {
  using BaseConfig::BaseConfig;
  LocationItem(std::string name, std::string locationName, Sprite iconLocation);
  // Gives a blank location.
  [[nodiscard]] LocationItem Clone() const { return LocationItem("New Location Item"); }

  // The name of its scene.
  std::string locationName;
  Sprite iconLocation;
  FIELDS_EXTENDING(BaseConfig, locationName, iconLocation)
};

// The look of one evolution stage. Its effect may be empty.
struct EvolutionItem : BaseConfig {
  using BaseConfig::BaseConfig;
  EvolutionItem(std::string name, Color colour);
  // Gives a blank, white stage.
  [[nodiscard]] EvolutionItem Clone() const { return {"New Evolution Item", kWhite}; }

  Color colorOutLineEvolution;
  Prefab effect;
  FIELDS_EXTENDING(BaseConfig, colorOutLineEvolution, effect)
};

// The level catalogue: opponents, skins, locations, evolutions and prizes. Pointers into it are good for the run.
struct GameLevelConfig : SingletonScriptObjectExt<GameLevelConfig> {
  static constexpr int kLevelsPerLocation = 8;
  // Every level at a multiple of this position is a super boss's.
  static constexpr int kBossInterval = 4;

  // The first entry of that skin, or null.
  [[nodiscard]] const CharacterSkinConfig* FindSkin(SkinName skinName) const;
  // Where a level, counted from 1, is played; the locations repeat.
  [[nodiscard]] const LocationItem& LocationOfLevel(int level) const;

  std::vector<LevelConfigs> levelConfigs;
  std::vector<CharacterSkinConfig> characterSkinConfigs;
  // One entry for each board or showing in turn; the last holds from then on.
  std::vector<GachaRateTimes> gachaConfig;
  std::vector<LuckySpinTimes> luckySpinConfig;
  MiniLuckySpinConfig miniLuckySpinConfig;
  StarProgressConfig starProgressConfig;
  std::vector<LocationItem> locationItem;
  std::vector<EvolutionItem> evolutionItem;
  // Days 1 to 6, then the skin and the weapon of day 7.
  std::vector<SlotDailyRewardItem> dailyRewardItems;
  FIELDS(levelConfigs, characterSkinConfigs, gachaConfig, luckySpinConfig, miniLuckySpinConfig, starProgressConfig,
         locationItem, evolutionItem, dailyRewardItems)
};

// A shorter form of level list, without weapon variants.
struct LevelConfigData {
  float powerBarSpeed = 0;
  SkinName characterName{};
  EquipmentType equipment{};
  FIELDS(powerBarSpeed, characterName, equipment)
};

struct LevelConfig {
  std::vector<LevelConfigData> levelConfigDatas;
  FIELDS(levelConfigDatas)
};

}  // namespace game
