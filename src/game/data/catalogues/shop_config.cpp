/*
 * Finds the combos of a weapon class and counts a combo's hits.
 */
#include "game/data/catalogues/shop_config.h"

#include "game/data/find_by.h"
#include "game/framework/singleton/register_settings.h"

namespace game {

REGISTER_SETTINGS(ShopConfig);

int ComboDataItem::HitCount(int stateCount) const {
  int count = 0;
  // A `stateCount` past the end counts the whole combo; 0 or less gives 0.
  for (int i = 0; i < stateCount && i < std::ssize(attackDataItems); ++i) count += attackDataItems[i]->HitCount();
  return count;
}

const ComboItem* ShopConfig::GetComboItem(EquipmentType equipmentType) const {
  const Shared<ComboItem>* item = FindBy(comboDatas, &ComboItem::equipmentType, equipmentType);
  return item ? item->Get() : nullptr;
}

}  // namespace game
