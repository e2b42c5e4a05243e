#pragma once

#include "game/data/base_data.h"
#include "game/framework/singleton/singleton.h"
#include "game/prelude.h"

namespace game {

struct MusicConfig : BaseData {
  using BaseData::BaseData;

  // The clip's name.
  std::string audioClip;
  FIELDS_EXTENDING(BaseData, audioClip)
};

struct SoundSetting : SingletonScriptObject<SoundSetting> {
  std::vector<MusicConfig> ingameMusics;
  std::vector<MusicConfig> menuMusics;
  FIELDS(ingameMusics, menuMusics)
};

}  // namespace game
