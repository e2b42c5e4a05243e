/*
 * Takes a load through a chain of callbacks: the loading view's show animation, a delay, the
 * asynchronous load with its progress, then the listeners and the closing view. `shownLoadingView`
 * is settled before loading begins, and the later stages go by it.
 */
#include "game/framework/boot/scene_loader.h"

#include "engine/scene/registry.h"
#include "game/framework/boot/abstract_loading_view.h"
#include "game/screens/framework/view_manager.h"

namespace game {

// `LoadScene` is overloaded, so the types are spelled out to pick the one without arguments.
REGISTER_COMPONENT(SceneLoader, MakeAction<SceneLoader, SceneLoader, void>("LoadScene", &SceneLoader::LoadScene));

void SceneLoader::LoadScene() {
  // Forgets the view of an earlier load, which would otherwise be used again when this one has
  // none.
  shownLoadingView = nullptr;
  if (!loadingView.empty()) {
    ViewManager::Ins()->Show(loadingView);
    shownLoadingView = ViewManager::Ins()->FindView<AbstractLoadingView>(loadingView);
  }
  if (!shownLoadingView) return BeginLoading();
  shownLoadingView->DoShowAnim({this, &SceneLoader::BeginLoading});
}

void SceneLoader::LoadScene(std::string scene, LoadSceneMode mode) {
  // The scene and mode are kept, so a later `LoadScene()` without arguments loads the same scene
  // again.
  sceneName = std::move(scene);
  loadSceneMode = mode;
  LoadScene();
}

void SceneLoader::OnStart() {
  if (loadOnStart) BeginLoading();
}

Routine SceneLoader::Loading() {
  if (delayLoadScene > 0) co_await Seconds(delayLoadScene);
  ShowProgress(0);
  Scene::LoadAsync(sceneName, {this, &SceneLoader::ShowProgress}, {this, &SceneLoader::FinishLoading}, loadSceneMode);
}

void SceneLoader::ShowProgress(float fraction) {
  if (shownLoadingView) shownLoadingView->SetPercent(fraction);
}

void SceneLoader::FinishLoading() {
  for (const ActionCall& call : onSceneLoaded) call();
  // The event is emptied before it is raised, so a listener can add one for the next load without
  // its being run now or lost.
  std::exchange(sceneLoaded, {})();
  if (viewOnLoad.empty()) return;
  if (shownLoadingView) {
    shownLoadingView->DoHideAnim({this, &SceneLoader::ShowViewOnLoad});
  } else {
    executer.DelayExecute(delayChangeView, [this] { ShowViewOnLoad(); });
  }
}

void SceneLoader::ShowViewOnLoad() { ViewManager::Ins()->Show(viewOnLoad); }

}  // namespace game
