/*
 * Enters generic pools in a registry of their own, apart from that of PoolManager, and puts their
 * copies away together.
 */
#include "game/framework/pools/pool_manager2.h"

#include "engine/scene/registry.h"

namespace game {

REGISTER_COMPONENT(PoolManager2);

bool GenericPool::Register() { return PoolManager2::AddDictionary(*this); }

void PoolManager2::ReturnAllPool() {
  for (const auto& [name, pool] : DicPools()) {
    if (pool) pool->ReturnPool();
  }
}

}  // namespace game
