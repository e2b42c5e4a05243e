/*
 * Keeps two separate lists of music entries, each entry adding a clip to the base data, and names
 * both as fields of the settings.
 */
#pragma once

#include "engine/audio/clip_name.h"
#include "game/data/base_data.h"
#include "game/framework/singleton/singleton.h"
#include "game/prelude.h"

namespace game {

struct MusicConfig : BaseData {
  using BaseData::BaseData;

  ClipName audioClip;
  FIELDS_EXTENDING(BaseData, audioClip)
};

struct SoundSetting : SingletonScriptObject<SoundSetting> {
  std::vector<MusicConfig> ingameMusics;
  std::vector<MusicConfig> menuMusics;
  FIELDS(ingameMusics, menuMusics)
};

}  // namespace game
