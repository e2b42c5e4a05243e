#pragma once

#include "game/framework/singleton/singleton.h"
#include "game/prelude.h"

namespace game {

// The tuning of the duel: how damage, hit points and prices grow with their levels.
class GameConfig : public SingletonMonoClass<GameConfig> {
 public:
  static constexpr int limitTutorialLevel = 3;
  static constexpr int LEVEL_ONBOARDING = 6;

  [[nodiscard]] std::int64_t GetDameAtLevel(int dameLevel) const;
  [[nodiscard]] std::int64_t GetHpAtLevel(int hpLevel) const;
  [[nodiscard]] std::int64_t GetUpgradeDamePrice(int dameLevel) const { return dameLevel * initDameUpgradePrice; }
  [[nodiscard]] std::int64_t GetUpgradeHpPrice(int hpLevel) const { return hpLevel * initHPUpgradePrice; }
  // Draws anew at every call.
  [[nodiscard]] std::int64_t GetAIDameAtLevel(int dameLevel) const;
  [[nodiscard]] std::int64_t GetAIHpAtLevel(int hpLevel) const;
  // The levels to play after the last evolution before the next is offered.
  [[nodiscard]] int GetEvolutionLevel() const;

  std::int64_t initDame = 45;
  std::int64_t initDameUpgradePrice = 50;
  std::int64_t initMaxHP = 100;
  std::int64_t initHPUpgradePrice = 50;
  int dameIncreaseRate = 8;
  int hpIncreaseRate = 25;
  int beginFakeLevel = 1;
  int baseEvolutionLevel = 5;
  // The share of the maximum that the hit-point boost restores.
  float percentHealth = 0.45f;
  int baseGameReward = 100;
  FIELDS(initDame, initDameUpgradePrice, initMaxHP, initHPUpgradePrice, dameIncreaseRate, hpIncreaseRate,
         beginFakeLevel, baseEvolutionLevel, percentHealth, baseGameReward)
};

}  // namespace game
