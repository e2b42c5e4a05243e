/*
 * Releases one meteor for each call of Strike and counts them in `indexMeterio`. Restart hides the
 * meteors and sets the count back to zero; until then, a call past the end of the shower moves the
 * node to its target and drops nothing.
 */
#include "game/weapons/strikes/multiple_meterio_strike.h"

#include "engine/scene/registry.h"
#include "game/combat/fighter/player_controller.h"
#include "game/combat/game_event.h"
#include "game/weapons/projectiles/bullet.h"

namespace game {
namespace {

constexpr int kLoudMeteor = 4;

}  // namespace

REGISTER_COMPONENT(MultipleMeterioStrike);

void MultipleMeterioStrike::Restart() {
  for (const Ref<Bullet>& meteor : meterios) meteor->GetNode().SetActive(false);
  indexMeterio = 0;
}

void MultipleMeterioStrike::Strike(Node& newTarget, const BulletInfo& bulletInfo, int totalAttack) {
  target = &newTarget;
  GetNode().SetPosition(newTarget.Position());
  // Asking for more meteors than there are is cut down: 8 asked of 5 gives 5, and index 4 then
  // counts as the last.
  const int total = std::min(totalAttack, static_cast<int>(meterios.size()));
  if (indexMeterio >= total) return;

  const int index = indexMeterio++;
  Bullet& meteor = *meterios[index];
  meteor.GetNode().SetLocalPosition(originTransMeterio[index]);
  meteor.GetNode().SetActive(true);
  GameEvent::OnPlayOnShotSound(index == kLoudMeteor ? SoundEvent::Wand_StrongForce : SoundEvent::Wand_SmallBullet);

  // `isLast` is fixed at launch, so a later change to the count cannot alter which landing hides
  // the shower.
  const auto landed = [this, isLast = index == total - 1] {
    if (isLast) GetNode().SetActive(false);
  };
  meteor.FireToTarget(newTarget, bulletInfo, {this, landed});
  meteor.SetIntendedFighter(newTarget.Get<PlayerController>());
}

void MultipleMeterioStrike::OnCreate() { originTransMeterio = LocalPositionsOf(meterios); }

void MultipleMeterioStrike::Update() {
  if (target) GetNode().SetPosition(target->Position());
}

}  // namespace game
