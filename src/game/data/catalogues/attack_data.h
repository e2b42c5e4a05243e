#pragma once

#include <vector>

#include "game/data/base_config.h"
#include "game/data/enums/attack_enums.h"
#include "game/data/enums/sound_event.h"

namespace game {

// One step of an attack state. Each `time` is a mark within one pass of the state's animation, from 0 to 1. A field
// that content leaves out is zero, which for the sounds and `hittedSkill` is a real member.
struct AttackInfoData : BaseConfig {
  using BaseConfig::BaseConfig;

  AttackRange attackRange{};
  AttackSkill attackSkil{};
  AttackPos attackPos{};
  AttackDirection attackDirection{};
  bool throwWeapon = false;
  float timeThrowWeapon = 0;
  // The weapon's effect shows between these two marks, unless `ignoreCallAttack`.
  float timeAttack = 0;
  float timeEndAttack = 0;
  bool ignoreCallAttack = false;
  HittedType hitType{};
  HittedSkill hittedSkill{};
  float timeHit = 0;
  bool ignoreKnockBackWhenBlock = false;
  // The step deals no hit and is not counted.
  bool ignoreCallHit = false;
  SoundEvent soundEvent{};
  // Whether `soundEvent` plays at the hit mark or at the attack mark.
  bool isPlayWhenHit = false;
  SoundEvent soundPrepareEvent{};
  // 0 or less for no prepare sound.
  float timePrepare = 0;
  FIELDS_EXTENDING(BaseConfig, attackRange, attackSkil, attackPos, attackDirection, throwWeapon, timeThrowWeapon,
                   timeAttack, timeEndAttack, ignoreCallAttack, hitType, hittedSkill, timeHit, ignoreKnockBackWhenBlock,
                   ignoreCallHit, soundEvent, isPlayWhenHit, soundPrepareEvent, timePrepare)
};

// One attack state. Its combo counts the hits from this record, and the animator's state times them from the same one.
struct AttackData {
  [[nodiscard]] int HitCount() const {
    int count = 0;
    for (const AttackInfoData& step : attackInfos) count += step.ignoreCallHit ? 0 : 1;
    return count;
  }

  std::vector<AttackInfoData> attackInfos;
  FIELDS(attackInfos)
};

}  // namespace game
