/*
 * Hangs a shield on the fighter it covers and switches it on or off. The fighter is remembered
 * only while the shield is shown, so Active does nothing once it has been hidden.
 */
#include "game/weapons/projectiles/shield_controller.h"

#include "engine/scene/registry.h"
#include "game/combat/fighter/player_controller.h"

namespace game {
namespace {

constexpr float kHeightOnFighter = 0.8f;

}  // namespace

REGISTER_COMPONENT(ShieldController);

void ShieldController::Show(bool isShow, PlayerController* parent) {
  playerController = isShow ? parent : nullptr;
  if (playerController) {
    GetNode().SetParent(&playerController->GetNode());
    GetNode().SetLocalPosition(kUp * kHeightOnFighter);
    Active();
  }
  GetNode().SetActive(isShow);
}

void ShieldController::Active() {
  if (playerController) playerController->HitHandleWithRangeCombo();
}

}  // namespace game
