/*
 * Spins its node about its own axes and copies only the target's x, so height and depth stay its
 * own.
 */
#include "game/weapons/effects/stun_effect.h"

#include "engine/scene/registry.h"

namespace game {

REGISTER_COMPONENT(StunEffect);

void StunEffect::Update() {
  Node& stars = GetNode();
  // Normalized each frame, or rounding errors would pile up in the product.
  stars.SetLocalRotation(glm::normalize(stars.LocalRotation() * FromEuler(rotateVector * Time::Delta())));
  if (target) stars.SetPosition({target->Position().x, stars.Position().y, stars.Position().z});
}

}  // namespace game
