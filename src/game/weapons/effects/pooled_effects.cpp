/*
 * Finds a pool by name, takes a hidden copy from it, and places the copy before switching it on.
 * Null passes through each step, so the calls can be nested without a test between them.
 */
#include "game/weapons/effects/pooled_effects.h"

#include "game/framework/pools/pool_manager.h"
#include "game/weapons/effects/particle_controller.h"

namespace game {

Pool* FindPool(std::string_view name) {
  const PoolManager* manager = PoolManager::Instance();
  return manager ? manager->GetPool(name) : nullptr;
}

Node* TakeCopy(Pool* pool) {
  const ParticleController* copy = pool ? pool->GetObjectInstance(false) : nullptr;
  return copy ? &copy->GetNode() : nullptr;
}

Node* TakeCopy(std::string_view poolName) { return TakeCopy(FindPool(poolName)); }

void ShowAt(Node* copy, Vec3 position) {
  if (!copy) return;
  // Placed while still hidden, so whatever starts on activation starts in the right place.
  copy->SetPosition(position);
  copy->SetActive(true);
}

void ShowAt(Node* copy, Vec3 position, Vec3 forward) {
  if (copy) copy->SetForward(forward);
  ShowAt(copy, position);
}

void ShowUnder(Node* copy, Node& parent, Vec3 localPosition, Vec3 localEuler) {
  if (!copy) return;
  copy->SetParent(&parent);
  copy->SetLocalEuler(localEuler);
  copy->SetLocalPosition(localPosition);
  copy->SetActive(true);
}

void Replay(Node& effect) {
  // Switched off first, because a node that is already active would not be enabled anew.
  effect.SetActive(false);
  effect.SetActive(true);
}

void ShowSlashAt(Node* copy, Vec3 position) {
  constexpr int kHalfTurn = 180;
  if (!copy) return;
  Vec3 angles{};
  for (int axis = 0; axis < 3; ++axis) angles[axis] = static_cast<float>(Random::Range(0, kHalfTurn));
  // A reused copy may still have the scale of its last use.
  copy->SetLocalScale(kOne);
  copy->SetEuler(angles);
  ShowAt(copy, position);
}

}  // namespace game
