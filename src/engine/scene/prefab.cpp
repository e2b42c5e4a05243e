/*
 * Turns content addresses into node trees: Template() builds a tree on first use and leaves it in
 * SceneGraph's templates, and Instantiate copies it from there.
 */
#include "engine/scene/prefab.h"

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/tree_builder.h"
#include "engine/tween/tween.h"

namespace engine {

std::vector<Prefab> Prefab::Locate(std::string_view key) {
  if (key.find('/') != std::string_view::npos && Content::Exists(key)) return {Prefab(std::string(key))};
  // The slashes on both sides make the key match whole path steps: "chest" finds "prefabs/chest"
  // and "prefabs/chest/gold", but not "prefabs/chests".
  const std::string step = fmt::format("/{}/", key);
  std::vector<Prefab> matches = InFolder("prefabs");
  std::erase_if(matches, [&](const Prefab& prefab) { return (prefab.address + '/').find(step) == std::string::npos; });
  return matches;
}

std::vector<Prefab> Prefab::InFolder(std::string_view folder) {
  const std::vector<std::string> paths = Content::List(folder);
  return std::vector<Prefab>(paths.begin(), paths.end());
}

bool Prefab::Exists() const { return Content::Exists(address); }

bool Prefab::IsLoaded() const {
  const auto& templates = SceneGraph::Get().templates;
  const auto found = templates.find(address);
  // An address can have a slot with an empty Ref, for instance after a build that threw, so
  // finding the slot is not enough.
  return found != templates.end() && found->second;
}

Node& Prefab::Template() const {
  Ref<Node>& loaded = SceneGraph::Get().templates[address];
  if (!loaded) loaded = &TreeBuilder::Build(address);
  return *loaded;
}

Node& Prefab::Instantiate(Node* parent) const { return Template().Instantiate(parent); }

void Prefab::LoadAsync(Callback<Node*> onLoaded) const {
  if (IsLoaded()) return onLoaded(&Template());
  // The lambda takes a copy of this prefab, which may be gone by the next frame.
  DelayedCall(0, {&SceneGraph::Get(), [prefab = *this, onLoaded] {
                    if (!prefab.Exists()) Log::Error("There is no prefab \"{}\"", prefab.address);
                    onLoaded(prefab.Exists() ? &prefab.Template() : nullptr);
                  }});
}

void Prefab::ReadFrom(const Reader& in) {
  address = in.IsNull() ? "" : in.Text();
  if (!in.IsNull() && !Exists()) in.Fail(fmt::format("there is no prefab \"{}\"", address));
}

}  // namespace engine
