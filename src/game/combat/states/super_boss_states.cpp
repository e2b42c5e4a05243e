/*
 * Plays a super boss's attack steps and hit reactions. The shared Update shows and sounds a step
 * at its attack mark and leaves what its hit mark does to the Strike of the derived state. The hit
 * state counts the hit on entry, pushes the boss, and ends both on exit.
 */
#include "game/combat/states/super_boss_states.h"

#include "engine/content/polymorphic.h"
#include "game/combat/fighter/super_boss_databinding.h"
#include "game/combat/game_event.h"

namespace game {

REGISTER_TYPE(StateBehaviour, SuperBossAttackState);
REGISTER_TYPE(StateBehaviour, SuperBossFinishState);
REGISTER_TYPE(StateBehaviour, SuperBossHitState);
REGISTER_TYPE(StateBehaviour, SuperBossStunState);
REGISTER_TYPE(StateBehaviour, SuperBossDeadState);

void SuperBossStepState::Update(float time) {
  if (const AttackInfoData* step = NextAttack(time)) {
    ShowEffect(*step, false, 0);
    GameEvent::OnAttackTriggerSound(step->soundEvent);
  }
  if (const AttackInfoData* step = NextHit(time)) Strike(*step);
}

void SuperBossAttackState::Exit(std::span<const Clip> nextClips) {
  if (!nextClips.empty() && nextClips.front().name == "Idle") fighter->ReleaseCombo();
}

void SuperBossHitState::Enter() {
  fighter->HitIncrease();
  isPushing = !fighter->bossDatabinding->CancelForceback();
  // Without a push `isPushing` stays false, so StopPushing sends nothing later.
  if (isPushing) fighter->bossDatabinding->ForceBack(true, fighter->IsInOffsetRange() ? forceBackup : forceBack);
}

void SuperBossHitState::Update(float time) {
  // A `timeEndForce` of 1 or more is never reached here; the push then lasts until Exit.
  if (Fraction(time) >= timeEndForce) StopPushing();
}

void SuperBossHitState::Exit(std::span<const Clip> /*nextClips*/) {
  fighter->HitEnd();
  StopPushing();
}

void SuperBossHitState::StopPushing() {
  // Update calls this on each frame past the mark and Exit once more; the exchange lets just the
  // first call through.
  if (std::exchange(isPushing, false)) fighter->bossDatabinding->ForceBack(false, kZero);
}

}  // namespace game
