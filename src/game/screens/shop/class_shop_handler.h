#pragma once

#include "game/screens/shop/base_shop_item.h"
#include "game/screens/shop/ui_shop_handler.h"

namespace game {

// A list of the goods of one weapon class at a time. A click on an entry highlights it and tells the screen.
class ClassShopHandler : public UIShopHandler {
 public:
  // Builds the list anew.
  void OnChangeEquipmentType(EquipmentType equipmentType);
  // Takes a `BaseShopItem`, and ignores one that is out of the player's reach.
  void OnSelectItem(UIShopItem& shopItem, int amount);

 protected:
  // The entry's node is named after the goods' id.
  void Offer(BaseShopItem& entry, const ShopItemConfig& goods);

  EquipmentType currentSelectedEquipment = EquipmentType::Sword_And_Shield;

 private:
  Ref<BaseShopItem> prevSelect;
};

// Lists the combos that a stick figure can be the target of.
class ComboShopHandler final : public ClassShopHandler {
 public:
  FIELDS_EXTENDING(ClassShopHandler, shopItemTemplate)

  void AfterRead(const Reader& in) const;
  void InitShopItem() override;

 private:
  Ref<ComboShopItem> shopItemTemplate;
};

// Lists the variants, with the one last equipped highlighted.
class WeaponShopHandler final : public ClassShopHandler {
 public:
  FIELDS_EXTENDING(ClassShopHandler, shopItemTemplate)

  void AfterRead(const Reader& in) const;
  void InitShopItem() override;
  // Moves the "Equipped" label.
  void OnEquipItem(WeaponSkinShopItem& entry);

 private:
  Ref<WeaponSkinShopItem> shopItemTemplate;
  Ref<WeaponSkinShopItem> prevEquipmentItem;
};

}  // namespace game
