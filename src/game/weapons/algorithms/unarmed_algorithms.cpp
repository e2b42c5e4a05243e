/*
 * Shows the strikes of fighters without a weapon in hand: a slash hung on the victim, or a burst
 * at the muzzle point. Both classes ignore skills they do not know and keep no state between
 * attacks.
 */
#include "game/weapons/algorithms/unarmed_algorithms.h"

#include "game/combat/fighter/player_controller.h"
#include "game/weapons/effects/effect_weapon_position.h"
#include "game/weapons/effects/pool_names.h"
#include "game/weapons/effects/pooled_effects.h"

namespace game {

void SuperBossWeaponAlgorithm::OnAttack(const WeaponAttack& attack) {
  constexpr float kSlashHeight = 0.6f;
  if (attack.attackSkill != AttackSkill::Melee_Slash || !attack.exaclyEffectPositon) return;
  Node& victim = attack.Opponent().GetNode();
  // ShowUnder needs a position relative to the victim. With an unturned, unscaled victim at (2, 0,
  // 0), the world point (2, 0.6, 1) becomes (0, 0.6, 1).
  const Vec3 position = victim.InverseTransformPoint(InFrontOf(attack.Opponent(), kSlashHeight));
  ShowUnder(TakeCopy(OwnPool(kSlash)), victim, position, attack.exaclyEffectPositon->rotation);
}

void NonWeaponAlglothirm::OnAttack(const ImpactAttack& attack) {
  const bool isSimple = attack.attackSkill == AttackSkill::Melee_Punch_Simple;
  if (!isSimple && attack.attackSkill != AttackSkill::Melee_Punch) return;
  ShowAt(TakeCopy(isSimple ? pool_names::kHitPunchSimpleFx : pool_names::kHitPunchFx), attack.muzzlePoint.Position(),
         attack.Barrel());
}

}  // namespace game
