#pragma once

#include <map>

#include "game/framework/singleton/singleton.h"

namespace game {

// Pools of copies of any node. A user returns a copy just by hiding it, and never destroys it.
class PoolSystem : public SingletonMono<PoolSystem> {
 public:
  // How many copies are made when a pool has none free.
  static constexpr int sizePreload = 5;

  FIELDS(hideObjectsInHierarchy)

  // The copies of one source.
  class Pool {
   public:
    [[nodiscard]] int Count() const { return static_cast<int>(freeObjects.size()); }
    void AddFreeObject(Node& obj) { freeObjects.emplace_back(&obj); }
    // Shows and hands out the oldest free copy; there must be one.
    Node& RequiredObject();
    void ReturnObject(Node& obj);
    // The free copies, then those in use.
    [[nodiscard]] std::vector<Ref<Node>> ToList() const;
    // Forgets destroyed copies and, when none is free, takes back those that their users have hidden.
    void UpdateFreeObject();

   private:
    std::vector<Ref<Node>> freeObjects;
    std::vector<Ref<Node>> requiredObjects;
  };

  // A copy of `source`, which is shown whatever `active` says.
  static Node* RequireObject(const Node& source, bool active = true);
  // Frees a copy without hiding it.
  static void ReturnObject(const Node& source, Node& returnedObject);
  // Destroys every copy of `source`.
  static void ReleasePool(const Node& source);

  template <std::derived_from<Component> T>
  static T* RequireObject(const T& source, bool active = true) {
    return RequireObject(source.GetNode(), active)->template Get<T>();
  }
  static void ReturnObject(const Component& source, const Component& returned) {
    ReturnObject(source.GetNode(), returned.GetNode());
  }
  static void ReleasePool(const Component& source) { ReleasePool(source.GetNode()); }

  // Each of these makes what it does not find.
  Pool& GetPool(int uniqueId) { return pools[uniqueId]; }
  Node& GetContainer(int uniqueId, std::string name);
  Node& GetPoolContainer();

 private:
  Node& ContainerOf(const Node& source) { return GetContainer(source.Id(), source.name + "s"); }
  void CreatePool(const Node& source, int size);

  // A hint for editing tools; the game does not read it.
  bool hideObjectsInHierarchy = false;
  std::map<int, Pool> pools;
  std::map<int, Ref<Node>> containers;
  Ref<Node> poolsContainer;
};

}  // namespace game
