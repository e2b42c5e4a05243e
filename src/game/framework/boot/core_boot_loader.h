#pragma once

#include "game/framework/timing/executer.h"

namespace game {

// One piece of work that `Core::BootLoader` does before it loads the scene.
class LoadingStep : public Component {
 public:
  // Must call `onDone` once; the boot waits until it does.
  virtual void DoLoad(Callback<> onDone) = 0;
};

namespace Core {

// The general boot: starts the services, runs the loading steps on its node in order, a frame apart, and then has the
// `SceneLoader` load its scene.
class BootLoader : public Component {
 public:
  FIELDS(isShowLog)

 private:
  void OnCreate() override;
  void OnStart() override;

  void DoLoad();
  void UpdateLoadingStep();

  bool isShowLog = false;
  std::vector<Ref<LoadingStep>> loadingSteps;
  std::size_t step = 0;
  Executer executer{this};
};

}  // namespace Core
}  // namespace game
