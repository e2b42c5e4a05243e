/*
 * Answers questions about scenes and takes orders to load them. All state lies in the run's
 * `SceneGraph`. A load only leaves a request there, which `SceneGraph::EndFrame` carries out, so
 * the caller finishes its frame in the old scene.
 */
#include "engine/scene/scene.h"

#include "engine/content/content.h"
#include "engine/scene/scene_graph.h"

namespace engine {
namespace {

constexpr std::string_view kFolder = "scenes/";

std::string PathOf(std::string_view name) { return std::string(kFolder).append(name); }

// An unknown name throws here, in the caller's hands, before any request changes. A valid one
// overwrites a request still counting down, whose callbacks then go uncalled.
void Request(SceneGraph::LoadRequest request) {
  if (!Scene::Exists(request.name)) throw ContentError(PathOf(request.name) + ".json", "", "there is no such scene");
  SceneGraph::Get().loadRequest = std::move(request);
}

}  // namespace

bool Scene::Exists(std::string_view name) { return Content::Exists(PathOf(name)); }

std::vector<std::string> Scene::Names() {
  std::vector<std::string> names = Content::List(kFolder);
  for (std::string& name : names) name.erase(0, kFolder.size());
  return names;
}

const std::string& Scene::Name() { return SceneGraph::Get().sceneName; }

void Scene::Load(std::string_view name) { Request({std::string(name)}); }

void Scene::LoadAsync(std::string_view name, Callback<float> onProgress, Callback<> onLoaded, LoadSceneMode mode) {
  Request({std::string(name), SceneGraph::kAsyncLoadFrames, std::move(onProgress), std::move(onLoaded),
           mode == LoadSceneMode::Additive});
}

Event<const std::string&>& Scene::OnLoaded() { return SceneGraph::Get().onSceneLoaded; }

Node& Scene::Top() { return *SceneGraph::Get().top; }

}  // namespace engine
