#pragma once

#include "game/prelude.h"

// Finds and removes the children and components of nodes. Every removal takes effect at the end of the frame.
namespace game::ObjectExtension {

// A copy of the list of direct children, which may be walked while they change.
[[nodiscard]] inline std::vector<Node*> FindAllChildren(const Node& node) {
  return {node.Children().begin(), node.Children().end()};
}

// `name` may be a path, such as "Arm/Hand".
[[nodiscard]] inline Node* Find(const Node& node, std::string_view name) { return node.Find(name); }

// On the component's own node, else the first below it.
template <class T>
[[nodiscard]] T* FindComponent(const Component& component) {
  return component.GetNode().GetInChildren<T>();
}

inline void RemoveAllChildren(const Node& node) {
  for (Node* child : FindAllChildren(node)) child->Destroy();
}

inline void RemoveAllChildren(const Component& component) { RemoveAllChildren(component.GetNode()); }

// While the game runs every removal waits for the end of the frame, so `forceDestroy` changes nothing.
inline void RemoveAllChildren(const Node& node, bool /*forceDestroy*/) { RemoveAllChildren(node); }

inline void RemoveChild(const Node& node, std::string_view name) {
  if (Node* child = node.Find(name)) child->Destroy();
}

template <class T>
void RemoveComponents(const Node& node) {
  for (const std::unique_ptr<Component>& component : node.Components()) {
    if (dynamic_cast<const T*>(component.get())) component->Destroy();
  }
}

template <class T>
void RemoveComponent(const Node& node) {
  if (T* component = node.Get<T>()) component->Destroy();
}

inline void RemoveAllComponents(const Node& node) { RemoveComponents<Component>(node); }

}  // namespace game::ObjectExtension
