// The kinds of currencies, items, rewards and achievement goals.
#pragma once

#include "engine/core/enum.h"

namespace game {

ENUM(CurrencyType, Currency, BigCurrency);

ENUM(ItemType, Weapon);

ENUM(ItemCategory, Equipment, Consumable);

ENUM(AttributeType, String, Int, Float, Long, Double, Sprite, Prefab, Material);

ENUM(RewardType, Currency, Item);

// What an achievement counts.
ENUM(RequireType, UserCurrency, UserItem, Action);

// The designer's number of a countable action.
using GameAction = int;

}  // namespace game
