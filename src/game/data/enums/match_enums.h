// The states of a duel that the match shares with the fighters, the cameras and the screens.
#pragma once

#include "engine/core/enum.h"

namespace game {

// Negating the value passes the turn between the player and an ordinary opponent.
ENUM(TurnOfCharacter, Player = 1, Enemy = -1, SuperBoss = 2, NONE = 3);

// Used as a sign. The player's fighter faces RIGHT, the opponent LEFT.
ENUM(DirectionCharacter, LEFT = -1, RIGHT = 1, TOP = 2, DOWN = -2);

ENUM(CameraNameState, NORMAL, LOOT_KEY, NEW_WEAPON, NEW_SKIN_CHARACTER, WIN_PLAYER, WIN_ENEMY, DEAD_PLAYER, DEAD_ENEMY,
     SHOP_VIEW_COMBO, SHOP_VIEW_WEAPON, EVOLUTION);

// A tab of the shop. Declared here so that the match can name it without the screen; ShopView has it as an alias.
ENUM(TAB_SHOP, COMBO_SHOP, WEAPON_SHOP, NONE = 3);

// A boost that the tutorial grants for free. TutorialDialog has it as an alias.
ENUM(BoostItem, POWER, HP, BLOCK);

}  // namespace game
