// What a fighter can wear, wield and win. Save files hold these names and numbers: never change either.
#pragma once

#include "engine/core/enum.h"

namespace game {

// A weapon class. The player's classes are those before MAX_WEAPON.
ENUM(EquipmentType, Sword_And_Shield, Wand, Gun, Katana, Bow, Gauntlet, Dual_Sword, Dagger, Heavy_Weapon, MAX_WEAPON,
     Super_Boss, NON_WEAPON, COUNT);

// Player skins, then super bosses. A skin's prefab is its name followed by "_SKIN", a boss's its bare name.
ENUM(SkinName, SPIDER, THOR, GAMORA, LOKI, WIDOW, CAPTAIN, IRON, DEADPOOL, CAP_MARVEL, BLACK_PANTHER, FALCON, HAWKEYE,
     THANOS, HULK, STAR_LORD, NEBULA, VISION, WOLVERINE, YONDU, DRAX, MAX_SKIN_PLAYER, BOSS_SPIDER, BOSS_PHANTOM,
     BOSS_SHADOW, BOSS_STING, BOSS_GOLEM, BOSS_KINGCOBRA, BOSS_GHOST, BOSS_SHADE, BOSS_EGG, BOSS_SPIDERTOXIN,
     BOSS_DRAGON, BOSS_SPOOK, BOSS_VAMPIREBAT, BOSS_BATLORD, COUNT);

// A bone that a weapon or a skin part hangs on.
ENUM(BodyPartPos, HEAD, HAND_LEFT, HAND_RIGHT, LEG_LEFT, LEG_RIGHT, HIP, HAND_MIDDLE_LEFT, HAND_MIDDLE_RIGHT,
     LEG_UP_RIGHT, NECK, NONE);

// A prize of the wheels, the chests or the calendar.
ENUM(RewardedType, CASH, WEAPON, CASH_X2, POWER_BOOST, DEFEND_BOOST, HP_BOOST, SKIN, COMBO);

// What a shop item's price counts: cash, or rewarded ads watched.
ENUM(UnlockContent, GOLD, ADS, NONE);

[[nodiscard]] constexpr bool IsPlayerWeapon(EquipmentType type) {
  return type >= EquipmentType::Sword_And_Shield && type < EquipmentType::MAX_WEAPON;
}

[[nodiscard]] constexpr bool IsPlayerSkin(SkinName skin) {
  return skin >= SkinName::SPIDER && skin < SkinName::MAX_SKIN_PLAYER;
}

[[nodiscard]] constexpr bool IsBossSkin(SkinName skin) {
  return skin > SkinName::MAX_SKIN_PLAYER && skin < SkinName::COUNT;
}

}  // namespace game
