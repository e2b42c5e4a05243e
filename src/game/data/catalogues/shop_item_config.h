#pragma once

#include "engine/graphics/sprite.h"
#include "game/data/base_config.h"
#include "game/data/enums/equipment_enums.h"
#include "game/prelude.h"

namespace game {

// What all goods of the shop have in common. The player owns one when the inventory holds its `id`.
struct ShopItemConfig : BaseConfig {
  using BaseConfig::BaseConfig;

  Sprite icon;
  // Cash, or the number of rewarded ads to watch.
  int price = 0;
  UnlockContent unlockContent{};
  // Usable from the start.
  bool unlocked = false;
  FIELDS_EXTENDING(BaseConfig, icon, price, unlockContent, unlocked)
};

struct FXItemConfig : ShopItemConfig {
  using ShopItemConfig::ShopItemConfig;

  std::string fxName;
  FIELDS_EXTENDING(ShopItemConfig, fxName)
};

}  // namespace game
