// The behaviours that time a stick figure's attacks against its clips.
#pragma once

#include "game/combat/states/fighter_state.h"
#include "game/combat/states/step_cursor.h"
#include "game/weapons/effects/effect_weapon_position.h"

namespace game {

// Plays the steps of one attack state. Each kind of mark has a cursor of its own.
class StepState : public FighterState {
 public:
  FIELDS(attackData, effectExacly)
  void AfterRead(const Reader& in) const;

  Shared<AttackData> attackData;
  EffectWeponExacly effectExacly;

 protected:
  void Enter() override;

  // Each gives the step whose mark `time` has just reached, or null.
  [[nodiscard]] const AttackInfoData* NextAttack(float time);
  [[nodiscard]] const AttackInfoData* NextHit(float time);
  [[nodiscard]] const AttackInfoData* NextEnd(float time);
  void PlayPrepareSounds(float time);

  void ShowEffect(const AttackInfoData& step, bool isThrowWeapon, float timeThrowWeapon);
  // Shows the effect and plays the sound, as far as the step wants them at its attack mark.
  void Swing(const AttackInfoData& step, bool isThrowWeapon, float timeThrowWeapon);
  // The hit of a combo, and the blow of a finishing move; either is queued when the step is ranged.
  void DealHit(const AttackInfoData& step);
  void DealBlow(const AttackInfoData& step, bool isFinalhit, bool ignoreAnimDead);
  static void PlayHitSound(const AttackInfoData& step);
  [[nodiscard]] bool IsLast(const AttackInfoData& step) const { return &step == &attackData->attackInfos.back(); }

 private:
  StepCursor prepareCursor;
  StepCursor attackCursor;
  StepCursor hitCursor;
  StepCursor endCursor;
};

// One attack state of a combo. Leaving it for a state without a clip releases the combo.
class ComboState final : public StepState {
 public:
  FIELDS_EXTENDING(StepState, typeMove, ignoreExit)

  TypeMove typeMove = TypeMove::Move_Transform;
  bool ignoreExit = false;

 private:
  void Enter() override;
  void Update(float time) override;
  void Exit(std::span<const Clip> nextClips) override;
};

// The closing state of a combo that deals no more hits.
class EndComboState final : public FighterState {
 private:
  void Exit(std::span<const Clip> nextClips) override;
};

// The state of a finishing move whose last step is the final blow. Leaving it ends any slow motion.
class FinishState final : public StepState {
 public:
  FIELDS_EXTENDING(StepState, ignoreAnimDead, typeMove, isStopRM, timeSlowmotion)

  bool ignoreAnimDead = false;
  TypeMove typeMove = TypeMove::Move_Transform;
  bool isStopRM = false;
  // 0 or less for no slow motion.
  float timeSlowmotion = 0;

 private:
  void Enter() override;
  void Update(float time) override;
  void Exit(std::span<const Clip> nextClips) override;
  void StartSlowMotion(float fraction);

  bool hasCallSlowMotion = false;
};

// An earlier state of a finishing move; none of its blows is final.
class MiniFinishState final : public StepState {
 public:
  FIELDS_EXTENDING(StepState, typeMove)

  TypeMove typeMove = TypeMove::Move_Transform;

 private:
  void Enter() override;
  void Update(float time) override;
};

// Prepares the skill of its first step as the clip ends, and lets the held attack go on `timeDelay` real seconds later.
class SpecialState final : public FighterState {
 public:
  FIELDS(attackData, timeDelay, isOnlyPrepareAttack, isOnlyInscreaseHit, typeMove)

  Shared<AttackData> attackData;
  float timeDelay = 0;
  // The weapon gives the signal to go on.
  bool isOnlyPrepareAttack = false;
  // The state only counts as a hit reaction.
  bool isOnlyInscreaseHit = false;
  TypeMove typeMove = TypeMove::Move_Transform;

 private:
  void Enter() override;
  void Update(float time) override;
  void Exit(std::span<const Clip> nextClips) override;

  bool isCharging = false;
};

// Has both weapon models prepare a skill at each mark.
class ChargeState final : public FighterState {
 public:
  FIELDS(attackSkill, timeCharge)

  AttackSkill attackSkill = AttackSkill::None;
  std::vector<float> timeCharge;

 private:
  void Enter() override { cursor.Restart(); }
  void Update(float time) override;

  StepCursor cursor;
};

// Moves a weapon model to another bone at each mark.
class ChangeWeaponState final : public FighterState {
 public:
  FIELDS(changeWeaponDatas)

  std::vector<ChangeWeaponData> changeWeaponDatas;

 private:
  void Enter() override { cursor.Restart(); }
  void Update(float time) override;

  StepCursor cursor;
};

// Plays one sound at its mark; none when the mark is 0 or less.
class PrepareState final : public FighterState {
 public:
  FIELDS(soundPrepareEvent, timeAtiveSoundPrepare)

  SoundEvent soundPrepareEvent{};
  float timeAtiveSoundPrepare = 0;

 private:
  void Enter() override { isPlayedSoundPrepare = false; }
  void Update(float time) override;

  bool isPlayedSoundPrepare = false;
};

}  // namespace game
