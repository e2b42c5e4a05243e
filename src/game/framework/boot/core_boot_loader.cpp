/*
 * Prepares the engine and the services, then works through the loading steps as a chain: `DoLoad`
 * starts a step, the step's callback moves the index on, and `DoLoad` runs again a frame later.
 */
#include "game/framework/boot/core_boot_loader.h"

#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "game/data/settings/sound_setting.h"
#include "game/framework/boot/scene_loader.h"
#include "game/framework/boot/start_up.h"
#include "game/framework/pools/pool_system.h"
#include "game/services/analytics/tracking_manager.h"
#include "game/services/backend/remote_config_manager.h"

namespace game::Core {
namespace {

constexpr int kFramesBeforeFirstStep = 3;
constexpr int kFramesBetweenSteps = 1;

void CreateManagers() {
  // The results are dropped; the calls are there to have these singletons ready before the loading
  // steps run.
  PoolSystem::Ins();
  SoundSetting::Ins();
  TrackingManager::Ins();
  RemoteConfigManager::Ins();
}

}  // namespace

REGISTER_COMPONENT(BootLoader);

void BootLoader::OnCreate() {
  ConfigureEngine(isShowLog);
  PerRun<HostRequests>().keepScreenAwake = true;
  CreateManagers();
  for (const std::unique_ptr<Component>& component : GetNode().Components()) {
    if (auto* loadingStep = dynamic_cast<LoadingStep*>(component.get())) loadingSteps.emplace_back(loadingStep);
  }
  LaunchServices();
}

void BootLoader::OnStart() {
  executer.DelayExecuteByFrame(kFramesBeforeFirstStep, [this] { DoLoad(); });
}

void BootLoader::DoLoad() {
  // With two steps, indexes 0 and 1 run them and the call at 2 loads the scene; with none, the
  // first call does.
  if (step >= loadingSteps.size()) return SceneLoader::Ins()->LoadScene();
  loadingSteps[step]->DoLoad({this, &BootLoader::UpdateLoadingStep});
}

void BootLoader::UpdateLoadingStep() {
  ++step;
  // The delay also keeps a step that finishes at once from starting the next one inside its own
  // call.
  executer.DelayExecuteByFrame(kFramesBetweenSteps, [this] { DoLoad(); });
}

}  // namespace game::Core
