#include "game/framework/boot/boot_loader.h"

#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "game/data/catalogues/game_level_config.h"
#include "game/data/rewards/unclaimed_prizes.h"
#include "game/data/save/player_save_data.h"
#include "game/framework/audio/music_controller.h"
#include "game/framework/boot/launch_options.h"
#include "game/framework/boot/start_up.h"
#include "game/framework/pools/pool_manager.h"
#include "game/screens/framework/required_screens.h"
#include "game/screens/in_game/upgrade.h"

namespace game {
namespace {

constexpr std::string_view kReviewScene = "Location Review Combo";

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

void BootLoader::OnCreate() {
  RequireScreens();
  GetNode().KeepAcrossScenes();
  PerRun<Review>().isOn = isReviewMode || PerRun<LaunchOptions>().scene == kReviewScene;
  ConfigureEngine(isShowLog);
  LaunchServices();
  PoolManager::Instance()->FirstRun({this, EnterGame});
}

}  // namespace game
