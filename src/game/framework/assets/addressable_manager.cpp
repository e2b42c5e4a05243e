/*
 * Loads prefabs on demand and hands on new instances or, from `CreateAssetAwait`, the template.
 * Loads go through `Load` under one per-run owner, so they do not end with the node that asked.
 * `Create` asks whether the result is still wanted just before instantiating.
 */
#include "game/framework/assets/addressable_manager.h"

#include <memory>

namespace game::AddressableManager {
namespace {

// Owns the loads under way, which belong to no node.
struct Loader : Owner {};

void Load(const Prefab& asset, std::function<void(Node*)> onLoaded) {
  asset.LoadAsync({&PerRun<Loader>(), std::move(onLoaded)});
}

}  // namespace

void detail::Create(const Prefab& asset, std::function<bool()> isWanted, Receiver receive) {
  Load(asset, [isWanted = std::move(isWanted), receive = std::move(receive)](const Node* loaded) {
    if (loaded && isWanted()) receive(loaded->Instantiate());
  });
}

// Takes `assets` by value because the routine runs on after the caller's arguments are gone. Each
// load is awaited before the next starts, which keeps the order.
Routine detail::CreateEach(std::vector<Prefab> assets, Receiver receive) {
  for (const Prefab& asset : assets) {
    // Shared, since the callback may outlive the routine. An empty optional means no answer yet;
    // one that holds null means the load failed.
    const auto answer = std::make_shared<std::optional<Node*>>();
    Load(asset, [answer](Node* loaded) { *answer = loaded; });
    while (!answer->has_value()) co_await NextFrame();
    const Node* loaded = answer->value();
    if (!loaded) co_return;
    receive(loaded->Instantiate());
  }
}

void CreateAssetAwait(const Prefab& asset, Callback<Node*> callback, Callback<> onFailed) {
  Load(asset, [callback = std::move(callback), onFailed = std::move(onFailed)](Node* loaded) {
    if (!loaded) return onFailed();
    loaded->SetActive(false);
    callback(loaded);
  });
}

void ClearAsset(Node* obj) {
  if (obj) obj->Destroy();
}

void GetAllAssetInLabel(std::string_view label, std::vector<Prefab>& results) {
  std::ranges::copy(Prefab::Locate(label), std::back_inserter(results));
}

}  // namespace game::AddressableManager
