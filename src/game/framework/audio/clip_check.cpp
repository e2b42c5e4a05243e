/*
 * Gathers the names of the sound events, leaving out `NONE`, and has the content check look for
 * clips that lack a recipe.
 */
#include "engine/audio/clip_name.h"
#include "engine/scene/content_check.h"
#include "game/data/enums/sound_event.h"
#include "game/data/settings/sound_setting.h"

namespace game {

CONTENT_CHECK(EveryClipHasARecipe) {
  (void)SoundSetting::Ins();  // Reading it names the music.
  std::vector<std::string> events;
  for (const SoundEvent event : EnumValues<SoundEvent>()) {
    if (event != SoundEvent::NONE) events.push_back(EnumName(event));
  }
  CheckClipsHaveRecipes(problems, events);
}

}  // namespace game
