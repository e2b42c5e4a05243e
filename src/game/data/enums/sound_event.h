#pragma once

#include "engine/core/enum.h"

namespace game {

// A sound effect of the match; the member's name is the name of its clip. Each weapon class has a block of ten numbers.
// Zero is a real sound: silence is NONE.
// clang-format off
ENUM(SoundEvent,
     Sword_Shield_Slash = 0, Sword_Shield_HeavySlash, Sword_Shield_Stab, Sword_Shield_Bash, Sword_Shield_Throw,
     Sword_Shield_HitShield, Sword_Shield_Thunder, Sword_Shield_Ice,

     Wand_Charge = 10, Wand_SmallBullet, Wand_StrongForce, Wand_IceBlast, Wand_Lightning, Wand_SpiritBomb, Wand_Laser,

     Gun_Reload = 20, Gun_Shot, Gun_HeavyShot, Gun_Charge,

     Katana_Draw = 30, Katana_Slash_Down, Katana_Slash_Up, Katana_Stab, Katana_Combo, Katana_Transform, Katana_Tempest,
     Katana_LastBreath,

     Bow_Draw = 40, Bow_Shot, Bow_PiercingShot, Bow_Volley, Bow_Rain,

     Gaunlet_Charge = 50, Gaunlet_Punch, Gaunlet_HeavyPunch, Gaunlet_LightFrostPunch, Gaunlet_GroundCrack, Gaunlet_Grab,

     DualSword_Slash = 60, DualSword_CrossSlash, DualSword_Stab, DualSword_WhirlWind, DualSword_SwordAppear,
     DualSword_VanKiemQuyTong,

     Dagger_Slash = 70, Dagger_Stab, Dagger_Vanish, Dagger_Shuriken,

     Heavy_WindUp = 80, Heavy_Swing, Heavy_Smash, Heavy_WhirlWind, Heavy_PowerSlash,

     Leg_Kick = 90, Leg_HeavyKick, Leg_Jump, Boss_Roar, Boss_Slash, Boss_Smash,

     Hurt1 = 96, Hurt2, Hurt3, Hurt4, Death, Fatality, Turn, TapToFight, StarTint, Firework, Spin, ChestDrop,
     UpgradePower, UpgradeHP, KeyFlight, UnlockNewSkin, Whoosh, Block,

     NONE = 1000);
// clang-format on

}  // namespace game
