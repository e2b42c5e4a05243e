#pragma once

#include "game/data/catalogues/stored_combo.h"

namespace game {

// Maps the endless level number onto the configured levels.
class ConfigManager : public SingletonMonoClass<ConfigManager> {
 public:
  // A position in `levelConfigs`, from 1. Levels past the last run through the list again.
  [[nodiscard]] int CalcLevel(int level) const;

  Shared<ComboData> comboData;
  FIELDS(comboData)
};

}  // namespace game
