// The game's door to prefabs that are loaded on demand. A request calls back inside the call when its prefab is loaded
// already, else in a later frame; one that fails is logged and never calls back. Whoever receives an instance owns it.
#pragma once

#include <functional>
#include <type_traits>

#include "game/prelude.h"

namespace game {

// The node itself, or its component of type `T`; null when it has none.
template <class T>
[[nodiscard]] T* NodeAs(Node& node) {
  if constexpr (std::is_same_v<T, Node>) {
    return &node;
  } else {
    return node.Get<T>();
  }
}

namespace AddressableManager {
namespace detail {

using Receiver = std::function<void(Node&)>;

// Makes no instance when `isWanted` has turned false by the time the prefab is loaded.
void Create(const Prefab& asset, std::function<bool()> isWanted, Receiver receive);
Routine CreateEach(std::vector<Prefab> assets, Receiver receive);

}  // namespace detail

// A new instance at the scene's root. None is made for a callback whose owner has died meanwhile.
template <class T = Node>
void CreateAsset(const Prefab& asset, std::type_identity_t<Callback<T*>> callback = {}) {
  detail::Create(
      asset, [callback, wasGiven = static_cast<bool>(callback)] { return !wasGiven || callback; },
      [callback](Node& instance) { callback(NodeAs<T>(instance)); });
}

// The same for the first prefab under a key (see `Prefab::Locate`). A key without any never calls back.
template <class T = Node>
void CreateAsset(std::string_view assetNameOrLabel, std::type_identity_t<Callback<T*>> callback) {
  const std::vector<Prefab> locations = Prefab::Locate(assetNameOrLabel);
  if (!locations.empty()) CreateAsset<T>(locations.front(), std::move(callback));
}

// Hands over the template itself, deactivated, so that its copies start hidden. It lasts for the run.
void CreateAssetAwait(const Prefab& asset, Callback<Node*> callback, Callback<> onFailed = {});

// Destroys an instance at the end of the frame; does nothing for null.
void ClearAsset(Node* obj);

// The routines below make their instances one after another and stop at a failure. `result` must outlive them.

template <class T>
Routine CreateAssetsAddToList(std::vector<Prefab> aRefs, std::vector<Ref<T>>& result) {
  return detail::CreateEach(std::move(aRefs), [&result](Node& instance) { result.push_back(NodeAs<T>(instance)); });
}

template <class T>
Routine CreateAssetsAddToList(const Prefab& aRef, std::vector<Ref<T>>& result) {
  return CreateAssetsAddToList(std::vector{aRef}, result);
}

template <class T>
Routine CreateAssetsWithAddress(std::vector<Prefab> location, std::vector<Ref<T>>& result) {
  return CreateAssetsAddToList(std::move(location), result);
}

template <class T>
Routine CreateAsset(std::string_view assetNameOrLabel, std::vector<Ref<T>>& result) {
  return CreateAssetsWithAddress(Prefab::Locate(assetNameOrLabel), result);
}

void GetAllAssetInLabel(std::string_view label, std::vector<Prefab>& results);

}  // namespace AddressableManager
}  // namespace game
