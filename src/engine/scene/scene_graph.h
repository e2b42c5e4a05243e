// For the scene folder's own source files.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/active_list.h"
#include "engine/scene/node.h"

namespace engine {

// Owns every node, and makes the calls of the life cycle that belong to a frame.
class SceneGraph : public Owner {
 public:
  struct LoadRequest {
    std::string name;
    int framesLeft = 0;
    Callback<float> onProgress;
    Callback<> onLoaded;
    bool isAdditive = false;
  };
  static constexpr int kAsyncLoadFrames = 4;

  SceneGraph();
  [[nodiscard]] static SceneGraph& Get();

  void Join(Component& component);
  void Leave(Component& component);

  void RunStarts();
  void RunPhysicsUpdates() { RunHook(physicsUpdates, &Component::PhysicsUpdate); }
  void RunUpdates() { RunHook(updates, &Component::Update); }
  void RunLateUpdates() { RunHook(lateUpdates, &Component::LateUpdate); }
  // Calls each component that has come to life on an active node.
  void Notify(const std::function<void(Component&)>& call) const;
  // Carries out the destruction and the scene load that the frame asked for.
  void EndFrame();
  void DestroyEverything();

  int nextNodeId = 1;
  std::unique_ptr<Node> top;
  // Above the templates. It is never active.
  std::unique_ptr<Node> shelf;
  std::map<std::string, Ref<Node>, std::less<>> templates;

  std::vector<Ref<Node>> doomedNodes;
  std::vector<Ref<Component>> doomedComponents;
  std::string sceneName;
  std::optional<LoadRequest> loadRequest;
  Event<const std::string&> onSceneLoaded;

 private:
  void RunHook(ActiveList<Component>& list, void (Component::*hook)());
  void DestroyDoomed();
  static void DestroyNow(Node& node);
  static void DestroyNow(Component& component);
  void BuildScene(const std::string& name, bool isAdditive);

  ActiveList<Component> unstarted;
  ActiveList<Component> physicsUpdates;
  ActiveList<Component> updates;
  ActiveList<Component> lateUpdates;
};

}  // namespace engine
