#pragma once

#include "engine/scene/action_call.h"
#include "game/framework/singleton/singleton.h"
#include "game/framework/timing/executer.h"

namespace game {

class AbstractLoadingView;

// Loads a scene over several frames, behind a loading view if it has one, and then shows a view. A loading view that
// does not exist is done without; a scene that does not exist is a `ContentError`.
class SceneLoader : public SingletonMono<SceneLoader> {
 public:
  FIELDS(sceneName, viewOnLoad, loadingView, delayLoadScene, delayChangeView, loadOnStart, onSceneLoaded)

  void LoadScene();
  void LoadScene(std::string scene, LoadSceneMode mode);

  // Raised after the next load only, following the listeners that content gave.
  Event<> sceneLoaded;

 private:
  void OnStart() override;

  void BeginLoading() { StartRoutine(Loading()); }
  Routine Loading();
  void ShowProgress(float fraction);
  void FinishLoading();
  void ShowViewOnLoad();

  std::string sceneName;
  std::string viewOnLoad;
  std::string loadingView;
  // Both in game time. The second counts only when there is no loading view to hide.
  float delayLoadScene = 1;
  float delayChangeView = 1;
  // Such a load shows no loading view.
  bool loadOnStart = false;
  std::vector<ActionCall> onSceneLoaded;

  LoadSceneMode loadSceneMode = LoadSceneMode::Single;
  Ref<AbstractLoadingView> shownLoadingView;
  Executer executer{this};
};

}  // namespace game
