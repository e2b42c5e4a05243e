#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

// Which of a node's poses stays as it is when the node gets another parent.
enum class Keep { LocalPose, WorldPose };

// An object of the scene: a name, a pose relative to its parent, children and components. The scene owns it; keep one
// beyond a call only through a `Ref`.
class Node final : public Owner {
 public:
  // A new, active, empty node; without a parent, at the scene's root.
  static Node& Create(std::string name, Node* parent = nullptr);
  ~Node();

  // Copies this node and all below it, keeping its name, local pose and active state. The copy has the listed fields
  // of each component, with references into the tree leading into the copy.
  Node& Instantiate(Node* newParent = nullptr) const;
  // Takes effect, for all below it too, at the end of the frame.
  void Destroy();
  [[nodiscard]] bool IsDestroyPending() const { return isDestroyPending; }
  // Lets a root and its children outlive scene loads. Does nothing to a node that has a parent.
  void KeepAcrossScenes();

  // Never used again in a run.
  [[nodiscard]] int Id() const { return id; }
  // The names from its root down, joined by "/".
  [[nodiscard]] std::string Path() const;

  // Runs the components' life cycle at once, parents first.
  void SetActive(bool active);
  [[nodiscard]] bool IsActiveSelf() const { return isActiveSelf; }
  // Active itself, below active nodes only, in the scene.
  [[nodiscard]] bool IsActive() const { return isActive; }
  void SetLayerRecursively(int newLayer);

  // Null for a root.
  [[nodiscard]] Node* Parent() const { return parent && parent->parent ? parent : nullptr; }
  void SetParent(Node* newParent, Keep keep = Keep::WorldPose);
  // True for the node itself, too.
  [[nodiscard]] bool IsBelow(const Node& ancestor) const;
  // Good until the children change: copy it before a loop that adds, moves or activates any.
  [[nodiscard]] std::span<Node* const> Children() const { return children; }
  [[nodiscard]] int ChildCount() const { return static_cast<int>(children.size()); }
  [[nodiscard]] Node& Child(int index) const { return *children.at(index); }
  [[nodiscard]] int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(parent->ChildCount() - 1); }
  // The child of that name, or the node at the end of a path such as "Arm/Hand"; active or not.
  [[nodiscard]] Node* Find(std::string_view path) const;
  // The same, but the path may begin at any depth; the shallowest match wins.
  [[nodiscard]] Node* FindDeep(std::string_view path) const;

  [[nodiscard]] Vec3 LocalPosition() const { return localPosition; }
  [[nodiscard]] Quat LocalRotation() const { return localRotation; }
  [[nodiscard]] Vec3 LocalEuler() const { return ToEuler(localRotation); }
  [[nodiscard]] Vec3 LocalScale() const { return localScale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(Vec3 scale);

  [[nodiscard]] Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
  [[nodiscard]] Quat Rotation() const;
  [[nodiscard]] Vec3 Euler() const { return ToEuler(Rotation()); }
  // The product of the scales from the root down.
  [[nodiscard]] Vec3 WorldScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

  [[nodiscard]] Vec3 Forward() const { return Rotation() * kForward; }
  [[nodiscard]] Vec3 Up() const { return Rotation() * kUp; }
  [[nodiscard]] Vec3 Right() const { return Rotation() * kRight; }
  void SetForward(Vec3 direction) { SetRotation(LookRotation(direction)); }
  // Does nothing when the point is where the node stands.
  void LookAt(Vec3 point, Vec3 up = kUp);

  [[nodiscard]] const Mat4& WorldMatrix() const;
  [[nodiscard]] Vec3 TransformPoint(Vec3 localPoint) const { return Vec3(WorldMatrix() * Vec4(localPoint, 1)); }
  // An axis that is scaled to nothing reads as 0.
  [[nodiscard]] Vec3 InverseTransformPoint(Vec3 worldPoint) const;

  // Adds a component of a registered type; on an active node it comes to life inside the call.
  template <class T>
  T& Add() {
    return static_cast<T&>(Add(typeid(T)));
  }
  [[nodiscard]] std::span<const std::unique_ptr<Component>> Components() const { return components; }

  // The first component that is a `T`, which may be a base or an interface.
  template <class T>
  [[nodiscard]] T* Get() const {
    for (const std::unique_ptr<Component>& component : components) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  // Looks at this node, then up.
  template <class T>
  [[nodiscard]] T* GetInParents() const {
    T* match = Get<T>();
    return match || !parent ? match : parent->GetInParents<T>();
  }

  // Looks at this node, then depth first, passing over children that are switched off unless told otherwise.
  template <class T>
  [[nodiscard]] std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
    std::vector<T*> matches;
    ForEachComponent(includeInactive, [&](Component& component) {
      if (auto* match = dynamic_cast<T*>(&component)) matches.push_back(match);
    });
    return matches;
  }

  template <class T>
  [[nodiscard]] T* GetInChildren(bool includeInactive = false) const {
    const std::vector<T*> matches = GetAllInChildren<T>(includeInactive);
    return matches.empty() ? nullptr : matches.front();
  }

  std::string name;
  std::string tag;
  int layer = 0;

 private:
  friend class Component;
  friend class SceneGraph;
  friend class TreeBuilder;

  Node(std::string name, Node* parent);

  Component& Add(const std::type_info& type);
  Component& Attach(const ComponentType& type);
  void ForEachComponent(bool includeInactive, const std::function<void(Component&)>& visit) const;
  void RefreshActive();
  void SpreadActive(std::vector<Component*>& affected);
  void MarkMoved();
  void UpdateWorldPose() const;

  int id;
  Node* parent;
  std::vector<Node*> children;  // Owned.
  std::vector<std::unique_ptr<Component>> components;

  Vec3 localPosition = kZero;
  Quat localRotation = kNoRotation;
  Vec3 localScale = kOne;
  mutable Mat4 worldMatrix{1};
  mutable Quat worldRotation = kNoRotation;
  mutable bool hasMoved = true;

  bool isActiveSelf = true;
  bool isActive = false;
  bool isDestroyPending = false;
  bool isKeptAcrossScenes = false;
};

// Copies the component's node and returns the same component of the copy.
template <class T>
T& Instantiate(const T& original, Node* parent = nullptr) {
  return *original.GetNode().Instantiate(parent).template Get<T>();
}

}  // namespace engine
