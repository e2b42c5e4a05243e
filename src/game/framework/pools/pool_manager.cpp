/*
 * Takes back the copies of used pools, makes single copies on request and checks the boot scene's
 * pool list. The check finds the manager in the scene's template and reads its list, so it sets up
 * no pool. A repeated name or a template that is not accepted would also make RingPool::Build give
 * up on that pool at boot.
 */
#include "game/framework/pools/pool_manager.h"

#include <set>

#include "engine/scene/content_check.h"
#include "engine/scene/registry.h"
#include "game/weapons/effects/particle_controller.h"
#include "game/weapons/projectiles/bullet.h"

namespace game {

REGISTER_COMPONENT(PoolManager);

void PoolManager::ReturnAllPool() {
  for (const auto& [name, pool] : DicPools()) {
    // A cursor still at -1 means that nothing was handed out, so there is nothing to take back.
    if (pool && pool->IsUsing()) pool->ReturnPool();
  }
}

ParticleController* PoolManager::CreateNewpreFab(const ParticleController& original) { return &Instantiate(original); }

Bullet* PoolManager::CreateNewpreFab(const Node& original, std::string_view typeName) {
  const Node* copy = CreateNewpreFab(original);
  return typeName == "Bullet" ? copy->Get<Bullet>() : nullptr;
}

CONTENT_CHECK(BootPoolsCanBeBuilt) {
  constexpr std::string_view kBootScene = "scenes/Boot";
  // All of them are made before the game starts.
  constexpr int kMaxCopies = 200;
  const auto* manager = Prefab(std::string(kBootScene)).Template().GetInChildren<PoolManager>();
  if (!problems.Require(manager != nullptr, kBootScene, "PoolManager", "is missing")) return;

  std::set<std::string> names;
  for (const Pool& pool : manager->Pools()) {
    const std::string field = "pools/" + pool.namePool;
    // The set refuses a name it already holds, so the second of two equal names is the one
    // reported.
    problems.Require(names.insert(pool.namePool).second, kBootScene, field, "is listed twice");
    problems.Require(pool.maxObject > 0 && pool.maxObject <= kMaxCopies, kBootScene, field,
                     fmt::format("needs from 1 to {} copies", kMaxCopies));
    problems.Require(pool.asset && pool.Accepts(pool.asset.Template()), kBootScene, field,
                     "needs a template whose ParticleController has trans and gameObj");
  }
}

}  // namespace game
