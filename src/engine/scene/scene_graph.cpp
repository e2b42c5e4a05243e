/*
 * Keeps the node tree and drives its components through starts, frame hooks and destruction.
 * Joined components sit in lists by the hooks that their type has, and each hook pass first starts
 * the newcomers. Destruction and scene loads are only noted during a frame; `EndFrame` carries
 * them out, destruction first. A new scene is built on the shelf, moved under `top`, brought to
 * life, announced and started.
 */
#include "engine/scene/scene_graph.h"

#include "engine/content/content.h"
#include "engine/core/per_run.h"
#include "engine/scene/registry.h"
#include "engine/scene/tree_builder.h"

namespace engine {

SceneGraph::SceneGraph() : top(new Node("", nullptr)), shelf(new Node("", nullptr)) { top->isActive = true; }

SceneGraph& SceneGraph::Get() { return PerRun<SceneGraph>(); }

// `Leave` must test the same conditions, so that each entry made here is taken out again.
void SceneGraph::Join(Component& component) {
  if (!component.hasStarted) unstarted.Add(&component);
  if (component.type->hasPhysicsUpdate) physicsUpdates.Add(&component);
  if (component.type->hasUpdate) updates.Add(&component);
  if (component.type->hasLateUpdate) lateUpdates.Add(&component);
}

void SceneGraph::Leave(Component& component) {
  if (!component.hasStarted) unstarted.Remove(&component);
  if (component.type->hasPhysicsUpdate) physicsUpdates.Remove(&component);
  if (component.type->hasUpdate) updates.Remove(&component);
  if (component.type->hasLateUpdate) lateUpdates.Remove(&component);
}

void SceneGraph::RunStarts() {
  // An `OnStart` may bring further components to life, so this goes on until none waits.
  while (!unstarted.IsEmpty()) {
    unstarted.ForEach([this](Component& component) {
      unstarted.Remove(&component);
      component.hasStarted = true;
      component.OnStart();
    });
  }
}

void SceneGraph::RunHook(ActiveList<Component>& list, void (Component::*hook)()) {
  RunStarts();
  list.ForEach([hook](Component& component) { (component.*hook)(); });
}

void SceneGraph::Notify(const std::function<void(Component&)>& call) const {
  for (Component* component : top->GetAllInChildren<Component>()) {
    if (component->hasCreated) call(*component);
  }
}

void SceneGraph::EndFrame() {
  DestroyDoomed();
  if (!loadRequest) return;
  if (loadRequest->framesLeft > 0) {
    // With 4 frames to wait this reports 0, 0.25, 0.5 and 0.75; the fifth `EndFrame` builds the
    // scene and reports 1.
    loadRequest->onProgress(1 - static_cast<float>(loadRequest->framesLeft--) / kAsyncLoadFrames);
    return;
  }
  // Taken out before the build, so a load asked for by the new scene or a callback becomes a fresh
  // request for the next `EndFrame`.
  const LoadRequest request = *std::exchange(loadRequest, std::nullopt);
  BuildScene(request.name, request.isAdditive);
  request.onProgress(1);
  request.onLoaded();
  RunStarts();
}

void SceneGraph::DestroyEverything() {
  // Nothing made on the way out comes to life.
  top->isActive = false;
  for (Node* holder : {top.get(), shelf.get()}) {
    while (!holder->children.empty()) DestroyNow(*holder->children.back());
  }
}

void SceneGraph::DestroyDoomed() {
  // Destroying one thing may doom another. The lists are swapped out before each walk, so
  // additions land in a new list and get the next round.
  while (!doomedNodes.empty() || !doomedComponents.empty()) {
    for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
      if (component) DestroyNow(*component);
    }
    for (const Ref<Node>& node : std::exchange(doomedNodes, {})) {
      if (node) DestroyNow(*node);
    }
  }
}

void SceneGraph::DestroyNow(Node& node) {
  node.SetActive(false);
  // A component may move others in or out of the tree as it goes.
  for (bool hasRetiredAny = true; std::exchange(hasRetiredAny, false);) {
    for (Component* component : node.GetAllInChildren<Component>(/*includeInactive=*/true)) {
      if (component->hasRetired || !component->node->IsBelow(node)) continue;
      component->Retire();
      hasRetiredAny = true;
    }
  }
  std::erase(node.parent->children, &node);
  delete &node;
}

void SceneGraph::DestroyNow(Component& component) {
  component.Retire();
  std::erase_if(component.node->components, [&](const auto& owned) { return owned.get() == &component; });
}

void SceneGraph::BuildScene(const std::string& name, bool isAdditive) {
  // Built before anything is destroyed, so a faulty document throws with the old scene still in
  // place.
  Node& built = TreeBuilder::Build("scenes/" + name);
  if (!isAdditive) {
    for (Node* root : top->children) {
      if (!root->isKeptAcrossScenes) root->Destroy();
    }
    DestroyDoomed();
    sceneName = name;
  }

  // The whole scene is in place and can be found before any of it comes to life.
  std::vector<Component*> arrivals;
  // The roots are taken from `built` first, so that destroying it below does not take them along.
  for (Node* root : std::exchange(built.children, {})) {
    root->parent = top.get();
    top->children.push_back(root);
    root->MarkMoved();
    root->SpreadActive(arrivals);
  }
  DestroyNow(built);
  for (Component* component : arrivals) component->Synchronize();
  onSceneLoaded(name);
  Content::DropDocuments();
}

}  // namespace engine
