#pragma once

#include "game/framework/pools/pool.h"
#include "game/framework/pools/ring_pool_manager.h"

namespace game {

class Bullet;

// The pools of effects and projectiles, all built at boot so that play creates none.
class PoolManager : public RingPoolManager<PoolManager, Pool> {
 public:
  // Takes back every copy of each pool that has been used.
  void ReturnAllPool();

  using RingPoolManager::CreateNewpreFab;
  static ParticleController* CreateNewpreFab(const ParticleController& original);
  // The copy's `Bullet` when `typeName` is "Bullet"; null for any other name.
  static Bullet* CreateNewpreFab(const Node& original, std::string_view typeName);
};

}  // namespace game
