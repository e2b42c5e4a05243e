/*
 * Turns the progress of animator states into hits, effects and sounds. The base class looks up the
 * fighter before the first `Enter`; `Update` then asks a cursor or a flag whether a mark has been
 * reached, and acts through the fighter or a `GameEvent`. The step-based states share the cursors
 * and helpers of `StepState`, whose `Enter` their own must call so that the cursors restart.
 */
#include "game/combat/states/attack_states.h"

#include "engine/content/polymorphic.h"
#include "game/combat/game_event.h"

namespace game {
namespace {

constexpr float kSpecialPrepareMark = 0.95f;

}  // namespace

REGISTER_TYPE(StateBehaviour, ComboState);
REGISTER_TYPE(StateBehaviour, EndComboState);
REGISTER_TYPE(StateBehaviour, FinishState);
REGISTER_TYPE(StateBehaviour, MiniFinishState);
REGISTER_TYPE(StateBehaviour, SpecialState);
REGISTER_TYPE(StateBehaviour, ChargeState);
REGISTER_TYPE(StateBehaviour, ChangeWeaponState);
REGISTER_TYPE(StateBehaviour, PrepareState);

void StepState::AfterRead(const Reader& in) const {
  // `IsLast` calls `back()`, which is undefined on an empty list.
  in.Require(attackData && !attackData->attackInfos.empty(), "needs an attackData with at least one step");
}

void StepState::Enter() {
  for (StepCursor* cursor : {&prepareCursor, &attackCursor, &hitCursor, &endCursor}) cursor->Restart();
}

const AttackInfoData* StepState::NextAttack(float time) {
  return attackCursor.Advance(time, attackData->attackInfos, &AttackInfoData::timeAttack);
}

const AttackInfoData* StepState::NextHit(float time) {
  return hitCursor.Advance(time, attackData->attackInfos, &AttackInfoData::timeHit);
}

const AttackInfoData* StepState::NextEnd(float time) {
  return endCursor.Advance(time, attackData->attackInfos, &AttackInfoData::timeEndAttack);
}

void StepState::PlayPrepareSounds(float time) {
  const AttackInfoData* step = prepareCursor.Advance(time, attackData->attackInfos, &AttackInfoData::timePrepare);
  if (step && step->timePrepare > 0) GameEvent::OnPlayOnShotSound(step->soundPrepareEvent);
}

void StepState::ShowEffect(const AttackInfoData& step, bool isThrowWeapon, float timeThrowWeapon) {
  // The index comes from the step's address, so `step` must be an element of `attackInfos` and not
  // a copy; the third element gives 2.
  const EffectWeaponPosition* pose = effectExacly.PoseOf(static_cast<int>(&step - attackData->attackInfos.data()));
  fighter->WeaponEffectShow(step.attackPos, step.attackSkil, step.attackDirection, pose, isThrowWeapon,
                            timeThrowWeapon);
}

void StepState::Swing(const AttackInfoData& step, bool isThrowWeapon, float timeThrowWeapon) {
  if (!step.ignoreCallAttack) ShowEffect(step, isThrowWeapon, timeThrowWeapon);
  // `isPlayWhenHit` moves the sound to `PlayHitSound`, so a step's sound belongs to one of its two
  // marks and not to both.
  if (!step.isPlayWhenHit) GameEvent::OnAttackTriggerSound(step.soundEvent);
}

void StepState::DealHit(const AttackInfoData& step) {
  step.attackRange == AttackRange::Meele ? fighter->Hit(step) : fighter->HitWithRangeCombo(step);
}

void StepState::DealBlow(const AttackInfoData& step, bool isFinalhit, bool ignoreAnimDead) {
  // Both flags go no further for a ranged step; a melee blow goes straight to the enemy, which
  // must be set.
  if (step.attackRange != AttackRange::Meele) return fighter->HitWithRangeCombo(step);
  fighter->enemy->FinishHitHandle(&step, isFinalhit, ignoreAnimDead);
}

void StepState::PlayHitSound(const AttackInfoData& step) {
  if (step.isPlayWhenHit) GameEvent::OnAttackTriggerSound(step.soundEvent);
}

void ComboState::Enter() {
  StepState::Enter();
  fighter->ChangeMove(typeMove);
}

void ComboState::Update(float time) {
  const float fraction = Fraction(time);
  PlayPrepareSounds(fraction);
  // Attack, hit and end are taken in this order, so a slow frame that reaches several shows the
  // effect before the hit and hides it last.
  if (const AttackInfoData* step = NextAttack(fraction)) Swing(*step, step->throwWeapon, step->timeThrowWeapon);
  if (const AttackInfoData* step = NextHit(fraction)) {
    if (!step->ignoreCallHit) DealHit(*step);
    PlayHitSound(*step);
  }
  if (const AttackInfoData* step = NextEnd(fraction); step && !step->ignoreCallAttack) fighter->WeaponEffectHide();
}

void ComboState::Exit(std::span<const Clip> nextClips) {
  // A next state with clips carries the combo on; `ignoreExit` keeps it held even without them.
  if (!ignoreExit && nextClips.empty()) fighter->ReleaseCombo();
}

void EndComboState::Exit(std::span<const Clip> nextClips) {
  if (nextClips.empty()) fighter->ReleaseCombo();
}

void FinishState::Enter() {
  StepState::Enter();
  hasCallSlowMotion = false;
  fighter->ChangeMove(typeMove);
  if (isStopRM) fighter->StopRM();
}

void FinishState::Update(float time) {
  const float fraction = Fraction(time);
  PlayPrepareSounds(fraction);
  if (const AttackInfoData* step = NextAttack(time)) Swing(*step, step->throwWeapon, 0);
  if (const AttackInfoData* step = NextHit(time)) {
    // With three steps, the first two pass false and the third true.
    if (!step->ignoreCallHit) DealBlow(*step, IsLast(*step), ignoreAnimDead);
    PlayHitSound(*step);
  }
  if (NextEnd(fraction)) fighter->WeaponEffectHide();
  StartSlowMotion(fraction);
}

void FinishState::StartSlowMotion(float fraction) {
  // With a mark of 0.6, an update at 0.58 does nothing, one at 0.61 starts the slow motion, and
  // the flag stops those after it.
  if (hasCallSlowMotion || timeSlowmotion <= 0 || fraction < timeSlowmotion) return;
  if (fighter->isReviewInShop || fighter->isReviewing) return;
  hasCallSlowMotion = true;
  GameEvent::OnFinalHitSlowmotion();
}

void FinishState::Exit(std::span<const Clip> /*nextClips*/) { Time::SetScale(1); }

void MiniFinishState::Enter() {
  StepState::Enter();
  fighter->ChangeMove(typeMove);
}

// Reads neither the prepare nor the end marks, so it plays no prepare sound and does not hide the
// effect itself.
void MiniFinishState::Update(float time) {
  if (const AttackInfoData* step = NextAttack(time)) Swing(*step, false, 0);
  if (const AttackInfoData* step = NextHit(time)) {
    if (!step->ignoreCallHit) DealBlow(*step, false, false);
    PlayHitSound(*step);
  }
}

void SpecialState::Enter() {
  isCharging = false;
  if (isOnlyInscreaseHit) fighter->HitIncrease();
  fighter->ChangeMove(typeMove);
}

void SpecialState::Update(float time) {
  if (isOnlyInscreaseHit || isCharging || time < kSpecialPrepareMark) return;
  isCharging = true;
  // This is not a `StepState`, so `attackData` may be missing or empty; the line after this block
  // runs all the same.
  if (attackData && !attackData->attackInfos.empty()) {
    const AttackInfoData& step = attackData->attackInfos.front();
    fighter->PrepareAttack(step.attackPos, step.attackSkil);
  }
  // The callback holds the fighter and not this state, so it does not depend on the state when it
  // runs.
  if (!isOnlyPrepareAttack) fighter->After(timeDelay, [&paused = *fighter] { paused.ContinueAnim(); });
}

void SpecialState::Exit(std::span<const Clip> /*nextClips*/) { fighter->ChangeMove(TypeMove::Move_Transform); }

void ChargeState::Update(float time) {
  // Marks of 0.2 and 0.6 prepare the skill twice in a visit.
  if (cursor.Advance(Fraction(time), timeCharge)) fighter->PrepareAttack(attackSkill);
}

void ChangeWeaponState::Update(float time) {
  const ChangeWeaponData* change = cursor.Advance(Fraction(time), changeWeaponDatas, &ChangeWeaponData::time);
  if (change) fighter->SwapWeaponInHand(*change);
}

void PrepareState::Update(float time) {
  // Later updates are still past the mark, so the flag keeps the sound to one play a visit.
  if (isPlayedSoundPrepare || timeAtiveSoundPrepare <= 0 || Fraction(time) < timeAtiveSoundPrepare) return;
  isPlayedSoundPrepare = true;
  GameEvent::OnAttackTriggerSound(soundPrepareEvent);
}

}  // namespace game
