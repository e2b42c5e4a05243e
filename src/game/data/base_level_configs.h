// A general table of levels that are divided into stages.
#pragma once

#include <algorithm>
#include <vector>

#include "game/data/base_data.h"
#include "game/data/find_by.h"

namespace game {

struct BaseStageConfig : BaseData {
  int stage = 0;
  FIELDS_EXTENDING(BaseData, stage)
};

template <class StageConfig>
struct BaseLevelConfig : BaseData {
  // Throws std::out_of_range for a level without stages.
  [[nodiscard]] const StageConfig& Stage() const { return stages.at(0); }
  [[nodiscard]] const StageConfig* FindStage(int stage) const { return FindBy(stages, &StageConfig::stage, stage); }
  // 0 without stages.
  [[nodiscard]] int MaxStage() const {
    // The highest stage number, not the count: stages 1, 2 and 5 give 5. The list need not be
    // sorted.
    return stages.empty() ? 0 : std::ranges::max_element(stages, {}, &StageConfig::stage)->stage;
  }
  [[nodiscard]] bool IsLastStage(int stage) const { return stage == MaxStage(); }

  int level = 0;
  std::vector<StageConfig> stages;
  FIELDS_EXTENDING(BaseData, level, stages)
};

template <class Level, class StageConfig>
struct BaseLevelConfigs {
  // 0 without levels.
  [[nodiscard]] int MaxLevel() const {
    return levels.empty() ? 0 : std::ranges::max_element(levels, {}, &Level::level)->level;
  }

  // Levels past the last run again through those from `fakeLevelFrom` on.
  [[nodiscard]] const Level* FindLevel(int level) const {
    const int last = MaxLevel();
    const int loopLength = last - fakeLevelFrom + 1;
    // With a last level of 10 and `fakeLevelFrom` 2 the loop is 9 long: 11 plays 2, 19 plays 10
    // and 20 plays 2 again. If `fakeLevelFrom` lies past the last level, the length is 0 or less,
    // nothing wraps and the search finds no level.
    if (level > last && loopLength > 0) level = (level - last - 1) % loopLength + fakeLevelFrom;
    return FindBy(levels, &Level::level, level);
  }

  [[nodiscard]] const StageConfig* FindStage(int level, int stage) const {
    const Level* found = FindLevel(level);
    return found ? found->FindStage(stage) : nullptr;
  }

  [[nodiscard]] bool IsLastLevel(int level) const { return level == MaxLevel(); }
  [[nodiscard]] bool IsLastStage(int level, int stage) const {
    const Level* found = FindLevel(level);
    // A level that cannot be found counts as over, so progress moves on to the next.
    return !found || found->IsLastStage(stage);
  }

  void UpdateNextLevelStage(int level, int stage, int& newLevel, int& newStage) const {
    const bool isLevelOver = IsLastStage(level, stage);
    // The number is not wrapped here; it keeps growing and FindLevel maps it. If level 3 has
    // stages 1 to 4, (3, 2) leads to (3, 3) and (3, 4) to (4, 1).
    newLevel = isLevelOver ? level + 1 : level;
    newStage = isLevelOver ? 1 : stage + 1;
  }

  int fakeLevelFrom = 2;
  bool singleStage = true;
  std::vector<Level> levels;
  FIELDS(fakeLevelFrom, singleStage, levels)
};

}  // namespace game
