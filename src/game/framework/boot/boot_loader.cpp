#include "game/framework/boot/boot_loader.h"

#include <algorithm>

#include "engine/scene/content_check.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "game/combat/match/match_scenes.h"
#include "game/data/catalogues/game_level_config.h"
#include "game/data/rewards/unclaimed_prizes.h"
#include "game/data/save/player_save_data.h"
#include "game/framework/audio/music_controller.h"
#include "game/framework/boot/launch_options.h"
#include "game/framework/boot/start_up.h"
#include "game/framework/pools/pool_manager.h"
#include "game/framework/singleton/required_in_scene.h"
#include "game/screens/framework/dialog_manager.h"
#include "game/screens/framework/required_screens.h"
#include "game/screens/framework/view_manager.h"
#include "game/screens/in_game/upgrade.h"

namespace game {
namespace {

constexpr std::string_view kBootScene = "scenes/Boot";

// The game reaches these by their type, and one made on first use would have none of what the boot scene gives it.
void RequireBootManagers() {
  const Node& boot = Prefab(std::string(kBootScene)).Template();
  const std::string file = std::string(kBootScene) + ".json";
  RequireInScene<MusicController>(boot, file);
  RequireInScene<PoolManager>(boot, file);
  RequireInScene<ViewManager>(boot, file);
  RequireInScene<DialogManager>(boot, file);
}

// From the boot on, whatever loads a match's scene, one that lacks a controller is named before the match reaches it
// by its type.
void RequireControllersOfMatch(const std::string& name) {
  const std::vector<std::string> matches = MatchScenes();
  if (std::ranges::find(matches, name) != matches.end()) RequireMatchControllers(name, Scene::Top());
}

std::string FirstScene() {
  if (const std::string& asked = PerRun<LaunchOptions>().scene; !asked.empty()) return asked;
  if (BootLoader::isReviewForArtist()) return std::string(kReviewScene);
  return GameLevelConfig::Instance()->LocationOfLevel(PlayerSaveData::Ins()->currentLevel).locationName;
}

void EnterGame() {
  Upgrade::FinishCutPurchase();
  PayUnclaimedPrizes();
  if (MusicController::Ins()->IsMusicOn()) MusicController::Ins()->PlayMenuMusic();
  Scene::Load(FirstScene());
}

}  // namespace

REGISTER_COMPONENT(BootLoader);

CONTENT_CHECK(BootHasItsManagers) { RequireBootManagers(); }

void BootLoader::OnCreate() {
  RequireScreens();
  RequireBootManagers();
  GetNode().KeepAcrossScenes();
  PerRun<Review>().isOn = isReviewMode || PerRun<LaunchOptions>().scene == kReviewScene;
  ConfigureEngine(isShowLog);
  LaunchServices();
  Scene::OnLoaded() += {this, RequireControllersOfMatch};
  PoolManager::Instance()->FirstRun({this, EnterGame});
}

}  // namespace game
