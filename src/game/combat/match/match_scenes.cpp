#include "game/combat/match/match_scenes.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/scene/content_check.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene.h"
#include "game/combat/arena/config_map.h"
#include "game/combat/match/game_controller.h"
#include "game/data/catalogues/game_level_config.h"

namespace game {
namespace {

template <class Controller>
void RequireIn(std::string_view name, const Node& scene, std::string_view type) {
  if (!scene.GetInChildren<Controller>()) throw ContentError(fmt::format("scenes/{}.json", name), type, "is missing");
}

}  // namespace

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
  RequireIn<GameController>(name, scene, "GameController");
  RequireIn<ConfigMap>(name, scene, "ConfigMap");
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
