/*
 * Hands out pooled nodes as their particle controllers, or null when no copy can be taken.
 */
#include "game/framework/pools/pool.h"

#include "game/framework/pools/pool_manager.h"
#include "game/weapons/effects/particle_controller.h"

namespace game {

ParticleController* Pool::GetObjectInstance(bool isShow) {
  const Node* copy = TakeNext(isShow);
  return copy ? copy->Get<ParticleController>() : nullptr;
}

ParticleController* Pool::GetObjectInstanceHidePreviousObject(bool isShow) {
  if (Node* previous = Previous()) PutAway(*previous);
  return GetObjectInstance(isShow);
}

bool Pool::Accepts(Node& loaded) const {
  const auto* controller = loaded.Get<ParticleController>();
  // Ensures that each accepted object has the controller that `GetObjectInstance` looks up, with
  // both its references set.
  return controller && controller->trans && controller->gameObj;
}

bool Pool::Register() { return PoolManager::AddDictionary(*this); }

}  // namespace game
