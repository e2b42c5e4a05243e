/*
 * Loads a pool's template, fills a ring with copies of it and hands them out in turn. Setup starts
 * the load, which ends in Build or Fail, and either way OnPoolLoaded is raised for the managers
 * that count reports. The template is kept, so a destroyed copy can be made anew when its place is
 * next used.
 */
#include "game/framework/pools/ring_pool.h"

#include "game/combat/game_event.h"
#include "game/framework/assets/addressable_manager.h"

namespace game {

void RingPool::Setup() {
  AddressableManager::CreateAssetAwait(asset, {this, &RingPool::Build},
                                       {this, [this] { Fail("its template cannot be loaded"); }});
}

void RingPool::ReturnPool() {
  for (int index = 0; index < std::ssize(copies); ++index) PutAway(LiveCopy(index));
}

Node* RingPool::TakeNext(bool isShow) {
  if (copies.empty()) return nullptr;
  // With three copies the cursor runs -1, 0, 1, 2, 0, so the fourth request gets the first copy
  // again.
  indexBulle = NextInRing(indexBulle, static_cast<int>(copies.size()));
  Node& copy = LiveCopy(indexBulle);
  copy.SetActive(isShow);
  return &copy;
}

void RingPool::PutAway(Node& copy) const {
  copy.SetActive(false);
  copy.SetParent(parent, Keep::WorldPose);
}

void RingPool::Build(Node* loaded) {
  if (!Accepts(*loaded)) return Fail(fmt::format("its template {} is faulty", loaded->name));
  // Registering comes before the copies are made, so a pool whose name is taken makes none.
  if (!Register()) return Fail("its name is taken");
  original = loaded;
  copies.resize(std::max(maxObject, 0));
  for (int index = 0; index < maxObject; ++index) LiveCopy(index);
  GameEvent::OnPoolLoaded();
}

void RingPool::Fail(std::string_view reason) const {
  Log::Error("Pool \"{}\" was not built: {}", namePool, reason);
  GameEvent::OnPoolLoaded();
}

Node& RingPool::LiveCopy(int index) {
  Ref<Node>& copy = copies[index];
  if (!copy || copy->IsDestroyPending()) copy = &original->Instantiate(parent);
  return *copy;
}

}  // namespace game
