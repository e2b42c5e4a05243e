#include "game/combat/match/travel.h"

#include "engine/scene/scene.h"
#include "game/combat/game_event.h"
#include "game/data/catalogues/game_level_config.h"
#include "game/data/save/player_save_data.h"
#include "game/framework/pools/pool_manager.h"

namespace game {

void TravelTo(const LocationItem& location) {
  // An effect in flight may hang on a fighter, and would go with the scene.
  PoolManager::Instance()->ReturnAllPool();
  GameEvent::OnResetLevel.Clear();
  GameEvent::OnNextLevel = {};
  PlayerSaveData::Ins()->currentLocationID = location.id;
  Scene::Load(location.locationName);
}

}  // namespace game
