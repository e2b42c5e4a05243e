#include "game/data/catalogues/game_config.h"

#include "engine/content/codec.h"
#include "engine/scene/content_check.h"
#include "engine/scene/registry.h"
#include "game/data/catalogues/game_level_config.h"
#include "game/data/save/player_save_data.h"

namespace game {
namespace {

constexpr int kOpponentDamageSpread = 10;
constexpr std::int64_t kOpponentExtraHpPerLevel = 4;

// A straight line that bends slowly upward.
std::int64_t Curve(std::int64_t base, int rate, std::int64_t level) {
  constexpr int kBendDivisor = 6;
  return base + (level - 1) * (level - 2) / kBendDivisor + (level - 1) * rate;
}

}  // namespace

REGISTER_COMPONENT(GameConfig);

// The guided levels pay exactly for the upgrades that they point at, by what this tuning pays and charges. A location
// without a `GameConfig` gets one with the defaults.
CONTENT_CHECK(LocationsKeepTheDefaultTuning) {
  const std::string defaults = ToJsonText(GameConfig());
  for (const LocationItem& location : GameLevelConfig::Instance()->locationItem) {
    if (!Scene::Exists(location.locationName)) continue;
    const std::string scene = "scenes/" + location.locationName;
    const GameConfig* tuning = Prefab(scene).Template().GetInChildren<GameConfig>(/*includeInactive=*/true);
    problems.Require(!tuning || ToJsonText(*tuning) == defaults, scene, "GameConfig", "must keep the default values");
  }
}

std::int64_t GameConfig::GetDameAtLevel(int dameLevel) const { return Curve(initDame, dameIncreaseRate, dameLevel); }

std::int64_t GameConfig::GetHpAtLevel(int hpLevel) const { return Curve(initMaxHP, hpIncreaseRate, hpLevel); }

std::int64_t GameConfig::GetAIDameAtLevel(int dameLevel) const {
  return GetDameAtLevel(dameLevel) + Random::Range(-kOpponentDamageSpread, kOpponentDamageSpread + 1);
}

std::int64_t GameConfig::GetAIHpAtLevel(int hpLevel) const {
  return GetHpAtLevel(hpLevel) + kOpponentExtraHpPerLevel * (hpLevel - 1);
}

int GameConfig::GetEvolutionLevel() const {
  return baseEvolutionLevel + PlayerSaveData::Ins()->currentEvolutionLevel - 1;
}

}  // namespace game
