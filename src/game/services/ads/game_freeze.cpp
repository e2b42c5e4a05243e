/*
 * Pauses the game for a set of ad kinds, so repeated holds by one kind need only a single release.
 */
#include "game/services/ads/game_freeze.h"

#include "engine/audio/audio.h"
#include "game/prelude.h"

namespace game {

void GameFreeze::Hold(AdsType holder) {
  if (holders.empty()) currentTimeScale = Time::Scale();
  holders.insert(holder);
  Time::SetScale(0);
  PerRun<Audio>().SetPaused(true);
}

void GameFreeze::Release(AdsType holder) {
  if (holders.erase(holder) == 0 || !holders.empty()) return;
  Time::SetScale(currentTimeScale);
  PerRun<Audio>().SetPaused(false);
}

}  // namespace game
