#pragma once

#include "game/data/save/user_data.h"

namespace game {

// The audio switches, and a general level and stage that widgets observe under the scope "level".
class BasicUserData : public SavedRecord<BasicUserData> {
 public:
  // Takes a `BaseLevelConfigs`.
  template <class Levels>
  void UpdateNextLevelStage(const Levels& levelConfigs) {
    levelConfigs.UpdateNextLevelStage(level, stage, level, stage);
    SaveAndNotify({"level"});
  }

  void AfterRead(const Reader& in) const { in.Require(level >= 1, "the level is below 1"); }

  std::optional<std::string> uid;
  std::string name;
  std::optional<std::string> facebookID;
  bool soundOn = true;
  bool musicOn = true;
  bool vip = false;
  int level = 1;
  int stage = 1;
  FIELDS(uid, name, facebookID, soundOn, musicOn, vip, level, stage)
};

}  // namespace game
