#pragma once

#include <deque>
#include <map>

#include "game/framework/singleton/singleton.h"

namespace game {

// Counts the reports of `GameEvent::OnPoolLoaded`.
class PoolCountdown : public Owner {
 public:
  // Calls back once, after `expected` reports; at once when that is none.
  void Begin(int expected, Callback<> callback);

 private:
  void CountReport();
  void FinishIfComplete();

  int expectedCount = 0;
  int indexPoolLoaded = 0;
  Callback<> onComplete;
};

// Builds a designer's list of ring pools and keeps the registry of the ready ones, by name.
template <class Manager, class PoolType>
class RingPoolManager : public SingletonMonoClass<Manager> {
 public:
  FIELDS(pools, isSetUp, isDontDestroy)

  // Builds every pool and calls back when all have reported; at once when there is nothing to build.
  void FirstRun(Callback<> callback) {
    if (isSetUp) return countdown.Begin(0, std::move(callback));
    if (isDontDestroy) this->GetNode().KeepAcrossScenes();
    DicPools().clear();
    countdown.Begin(TotalPool(), std::move(callback));
    for (PoolType& pool : pools) {
      if (!pool.parent) pool.parent = &this->GetNode();
      pool.Setup();
    }
  }

  // Null when no ready pool has that name.
  [[nodiscard]] PoolType* GetPool(std::string_view poolName) const {
    const auto found = DicPools().find(poolName);
    return found == DicPools().end() ? nullptr : found->second.Get();
  }

  [[nodiscard]] int TotalPool() const { return static_cast<int>(pools.size()); }
  [[nodiscard]] const std::vector<PoolType>& Pools() const { return pools; }

  // False when another pool has its name.
  static bool AddDictionary(PoolType& pool) { return DicPools().try_emplace(pool.namePool, &pool).second; }

  // Builds one more pool, unless one of that name is registered.
  static void AddNewPool(const PoolType& newPool) {
    if (!DicPools().contains(newPool.namePool)) PerRun<Registry>().addedPools.emplace_back(newPool).Setup();
  }

  static Node* CreateNewpreFab(const Node& original) { return &original.Instantiate(); }

 protected:
  using PoolsByName = std::map<std::string, Ref<PoolType>, std::less<>>;

  [[nodiscard]] static PoolsByName& DicPools() { return PerRun<Registry>().dicPools; }

 private:
  struct Registry {
    PoolsByName dicPools;
    std::deque<PoolType> addedPools;
  };

  std::vector<PoolType> pools;
  // Set by the designer to have `FirstRun` build nothing.
  bool isSetUp = false;
  bool isDontDestroy = true;
  PoolCountdown countdown;
};

}  // namespace game
