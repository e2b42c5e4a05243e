#pragma once

#include "game/data/base_data.h"
#include "game/framework/singleton/singleton.h"
#include "game/prelude.h"

namespace game {

// A count-down that survives a restart. Lengths are in seconds.
struct TimerConfig : BaseData {
  using BaseData::BaseData;

  std::int64_t duration = 20;
  bool autoActive = true;
  // A start while it runs extends it instead of being ignored.
  bool expandable = false;
  // The bound for extending, which the timer's widget applies.
  std::int64_t maxDuration = 0;
  FIELDS_EXTENDING(BaseData, duration, autoActive, expandable, maxDuration)
};

// The persisted timers that exist. Look-ups give the first match, or null.
struct TimerSetting : SingletonScriptObject<TimerSetting> {
  [[nodiscard]] const TimerConfig* Find(int id) const;
  [[nodiscard]] const TimerConfig* FindByName(std::string_view name) const;

  std::vector<TimerConfig> timers;
  FIELDS(timers)
};

}  // namespace game
