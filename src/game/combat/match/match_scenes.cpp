#include "game/combat/match/match_scenes.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/scene/content_check.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene.h"
#include "game/combat/arena/config_map.h"
#include "game/combat/match/game_controller.h"
#include "game/data/catalogues/game_level_config.h"
#include "game/framework/singleton/required_in_scene.h"

namespace game {

std::vector<std::string> MatchScenes() {
  std::vector<std::string> names{std::string(kReviewScene)};
  for (const LocationItem& location : GameLevelConfig::Instance()->locationItem) {
    if (std::ranges::find(names, location.locationName) == names.end()) names.push_back(location.locationName);
  }
  return names;
}

// `HitFxManager` and `GameConfig` need no place here: with its defaults, the one leaves out every effect, and the
// other is the tuning that the locations keep.
void RequireMatchControllers(std::string_view name, const Node& scene) {
  const std::string file = fmt::format("scenes/{}.json", name);
  RequireInScene<GameController>(scene, file);
  RequireInScene<ConfigMap>(scene, file);
}

CONTENT_CHECK(MatchScenesHaveTheirControllers) {
  for (const std::string& name : MatchScenes()) {
    if (!Scene::Exists(name)) continue;
    try {
      RequireMatchControllers(name, Prefab("scenes/" + name).Template());
    } catch (const ContentError& error) {
      problems.Add(error.what());
    }
  }
}

}  // namespace game
