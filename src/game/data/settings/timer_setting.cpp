/*
 * Registers the timer settings and finds a configuration in their list, by the id that saved
 * timers keep or by name.
 */
#include "game/data/settings/timer_setting.h"

#include "game/data/find_by.h"
#include "game/framework/singleton/register_settings.h"

namespace game {

REGISTER_SETTINGS(TimerSetting);

const TimerConfig* TimerSetting::Find(int id) const { return FindBy(timers, &TimerConfig::id, id); }

const TimerConfig* TimerSetting::FindByName(std::string_view name) const {
  return FindBy(timers, &TimerConfig::name, name);
}

}  // namespace game
