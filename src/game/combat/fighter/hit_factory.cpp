/*
 * Makes hit reactions and carries them out: a normal one clears the fighter's hitting flag in
 * `Apply`, an airborne one computes an impact in `Active`.
 */
#include "game/combat/fighter/hit_factory.h"

#include "game/combat/fighter/player_controller.h"

namespace game {
namespace {

constexpr float kAirborneForce = 0.15f;
// Upwards, against 1 along the hit.
constexpr float kAirborneLift = 20;

}  // namespace

void HitNormal::Apply(PlayerController& playerController) { playerController.isHitting = false; }

void HitAirborne::Active(PlayerController& playerController) {
  if (!pl) pl = &playerController;
  AddImpact(pl->offsetDistance, kAirborneForce);
}

Vec3 HitAirborne::AddImpact(Vec3 dir, float force) {
  dir = Normalized(dir);
  // Replaces the unit direction's own height, so the throw is nearly vertical: (1, 0, 0) becomes
  // (1, 20, 0), or about (0.05, 1, 0) once normalized.
  dir.y = kAirborneLift;
  impact = Normalized(dir) * force / pl->characterController->skinWidth;
  return impact;
}

std::unique_ptr<IHit> HitFactory::CreateHit(HitType hitType) {
  // `None` and `ForceBack` both get the normal hit.
  if (hitType == HitType::Airborne) return std::make_unique<HitAirborne>();
  return std::make_unique<HitNormal>();
}

}  // namespace game
