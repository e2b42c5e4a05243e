/*
 * Registers the build-wide settings and merges one launch option into them.
 */
#include "game/data/settings/global_setting.h"

#include "game/framework/boot/launch_options.h"
#include "game/framework/singleton/register_settings.h"

namespace game {

REGISTER_SETTINGS(GlobalSetting);

// The option can switch cheats on, but not off.
void GlobalSetting::Init() { cheatEnabled = cheatEnabled || PerRun<LaunchOptions>().cheatEnabled; }

}  // namespace game
