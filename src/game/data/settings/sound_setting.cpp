/*
 * Registers the sound settings, whose data the header declares.
 */
#include "game/data/settings/sound_setting.h"

#include "game/framework/singleton/register_settings.h"

namespace game {

REGISTER_SETTINGS(SoundSetting);

}  // namespace game
