// The named ring pools again, for copies that are not effects.
#pragma once

#include <typeinfo>

#include "game/framework/assets/addressable_manager.h"
#include "game/framework/pools/ring_pool.h"
#include "game/framework/pools/ring_pool_manager.h"

namespace game {

// A ring of copies of any prefab, each handed out as its node or as one of its components.
class GenericPool final : public RingPool {
 public:
  template <class T = Node>
  T* GetObjectInstance(bool isShow) {
    Node* copy = TakeNext(isShow);
    return copy ? NodeAs<T>(*copy) : nullptr;
  }

  // First hides the copy handed out last, leaving it under whatever parent it has.
  template <class T = Node>
  T* GetObjectInstanceHidePreviousObject(bool isShow) {
    if (Node* previous = Previous()) OnInactive(*previous);
    return GetObjectInstance<T>(isShow);
  }

  [[nodiscard]] bool Accepts(Node& /*loaded*/) const override { return true; }

 private:
  bool Register() override;
};

class PoolManager2 : public RingPoolManager<PoolManager2, GenericPool> {
 public:
  // Takes back every copy of every pool, used or not.
  void ReturnAllPool();
};

// A ring over objects that its user supplies; it neither shows nor hides them.
template <class T>
class PoolObj {
 public:
  void SetUp(int size) { maxObj = size; }

  T* GetObjectInstance(bool /*isShow*/) {
    indexObj = NextInRing(indexObj, maxObj);
    return objects.at(indexObj);
  }

  std::vector<Ref<T>> objects;

 private:
  int indexObj = -1;
  int maxObj = 0;
};

// A designer's description of a pool.
struct PoolObjInfo {
  FIELDS(namePool, asset, maxObject, hideHierarchy, parent, typeName)

  // The node type for "Transform"; null for any other name.
  [[nodiscard]] const std::type_info* ConvertType() const { return typeName == "Transform" ? &typeid(Node) : nullptr; }

  std::string namePool;
  Prefab asset;
  int maxObject = 0;
  bool hideHierarchy = false;
  Ref<Node> parent;
  std::string typeName;
};

}  // namespace game
