// The vocabulary of an attack step.
#pragma once

#include "engine/core/enum.h"

namespace game {

// Chooses the branch of the weapon's algorithm and the combo effect. No weapon acts on a reserved member.
ENUM(AttackSkill, None, Range_Ice_Bullet, Melee_Ice_Exp, Melee_Stab, Melee_Slash, Melee_Lightning, Range_Laser_Bullet,
     Melee_Ground_Crack, Range_Shield, Range_Multi_ThunderStrike, Reserved_10, Range_SpiritBomb, Range_JudgmentSlash,
     Reserved_13, Range_Arrow, Reserved_15, Melee_Punch, Melee_Punch_Simple, Reserved_18, Melee_WhirlWind,
     Melee_Power_Slash, Range_Shuriken, Melee_GhostMovementSlash, Melee_GhostMovementStab, Range_Meterio,
     Range_CircleFinalLaser, Reserved_26, Range_Piercing_Arrow, Range_Volley_Arrow, Range_Air_Arrow, Range_Rain_Arrow,
     Melee_Grab, Melee_Grab_END, Range_Throw_Sword, Reserved_34, Range_Tempest, Melee_LastBreath,
     Range_Laser_Forward_Bullet);

// The family of the effect shown on the fighter that is hit.
ENUM(HittedSkill, SlashHit, BulletHit, PunchHit, SlashHitForever, SlashExplosion, SlashJustice, Slash_X_Scissor,
     Shield_Hit, NONE);

// The reaction of the fighter that is hit. The animator's "HitIndex" is the value plus one.
ENUM(HittedType, HIT_LEFT, HIT_RIGHT, HIT_FORWARD, HIT_KNOCK_BACK, HIT_KNOCK_DOWN_GETUP, HIT_FIGHTER, HIT_NONE,
     HIT_KNOCK_DOWN_LOOP, HIT_TEMPEST, HIT_LASTBREATH);

// Whether a hit lands at its mark, or is queued there for a projectile to land.
ENUM(AttackRange, Meele, Range);

ENUM(AttackPos, MainWeapon, SubWeapon, LeftLeg, RightLeg);

ENUM(AttackDirection, LEFT = -1, CENTER, RIGHT, TOP, BOT);

}  // namespace game
