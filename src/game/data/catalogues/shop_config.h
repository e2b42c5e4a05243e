#pragma once

#include "game/data/catalogues/attack_data.h"
#include "game/data/catalogues/shop_item_config.h"
#include "game/framework/singleton/singleton.h"

namespace game {

// A regular combo or a finishing move.
struct ComboDataItem : ShopItemConfig {
  using ShopItemConfig::ShopItemConfig;

  // The hits that the first `stateCount` attack states deal.
  [[nodiscard]] int HitCount(int stateCount) const;

  std::vector<Shared<AttackData>> attackDataItems;
  // The value of the animator's "Combo" that plays it.
  int comboIndex = 0;
  EquipmentType equipmentType{};
  bool isFatalityHit = false;
  bool canUseForBoss = false;
  bool canUserForStickMan = false;
  // Played from where the fighter stands.
  bool isRangeAttack = false;
  FIELDS_EXTENDING(ShopItemConfig, attackDataItems, comboIndex, equipmentType, isFatalityHit, canUseForBoss,
                   canUserForStickMan, isRangeAttack)
};

// The combos of one weapon class.
struct ComboItem : BaseConfig {
  using BaseConfig::BaseConfig;

  EquipmentType equipmentType{};
  std::vector<ComboDataItem> comboDataItems;
  FIELDS_EXTENDING(BaseConfig, equipmentType, comboDataItems)
};

// The combo catalogue. Pointers into it are good for the run.
struct ShopConfig : SingletonScriptObjectExt<ShopConfig> {
  // The first item of the class, or null.
  [[nodiscard]] const ComboItem* GetComboItem(EquipmentType equipmentType) const;

  std::vector<Shared<ComboItem>> comboDatas;
  FIELDS(comboDatas)
};

}  // namespace game
