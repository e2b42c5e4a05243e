/*
 * Builds the list of combos or weapon variants for one class and moves a single highlight among
 * its entries. OnChangeEquipmentType stores the class and calls the derived InitShopItem, which
 * empties the list, copies the template for the goods it wants and passes the copies to Offer.
 * Clicks arrive in OnSelectItem, which moves the highlight and reports the entry through
 * onItemSelect; the weapon list also calls it while building.
 */
#include "game/screens/shop/class_shop_handler.h"

#include "engine/content/unset_reference.h"
#include "engine/scene/registry.h"
#include "game/data/catalogues/shop_config.h"
#include "game/data/catalogues/weapon_skin_config.h"
#include "game/data/save/player_save_data.h"

namespace game {

REGISTER_COMPONENT(ComboShopHandler);
REGISTER_COMPONENT(WeaponShopHandler);

void WeaponShopHandler::AfterRead(const Reader& in) const {
  UnsetReference::Refuse(*this, in, {"shopCharacterController"});
}

void ComboShopHandler::AfterRead(const Reader& in) const {
  UnsetReference::Refuse(*this, in, {"shopCharacterController"});
}

void ClassShopHandler::OnChangeEquipmentType(EquipmentType equipmentType) {
  currentSelectedEquipment = equipmentType;
  InitShopItem();
}

void ClassShopHandler::OnSelectItem(UIShopItem& shopItem, int /*amount*/) {
  auto& entry = dynamic_cast<BaseShopItem&>(shopItem);
  if (entry.IsOutOfReach()) return;
  // The old highlight goes off before the new one goes on, so a second click on the same entry
  // leaves it lit.
  if (prevSelect) prevSelect->SelectItem(false);
  entry.SelectItem(true);
  prevSelect = &entry;
  onItemSelect(entry);
}

void ClassShopHandler::Offer(BaseShopItem& entry, const ShopItemConfig& goods) {
  entry.GetNode().name = goods.id;
  entry.onBuyClick = {this, &ClassShopHandler::OnSelectItem};
  entry.SetData(goods);
}

void ComboShopHandler::InitShopItem() {
  UIShop::InitShopItem();
  for (const Shared<ComboItem>& record : ShopConfig::Instance()->comboDatas) {
    if (record->equipmentType != currentSelectedEquipment) continue;
    int position = 0;
    for (const ComboDataItem& combo : record->comboDataItems) {
      // Combos left out take no number: if the second of three is skipped, the others get 1 and 2.
      if (combo.isFatalityHit && !combo.canUserForStickMan) continue;
      ComboShopItem& entry = AddEntry(*shopItemTemplate);
      entry.comboIndex = ++position;
      Offer(entry, combo);
    }
  }
}

void WeaponShopHandler::InitShopItem() {
  UIShop::InitShopItem();
  const std::vector<std::string>& lastEquipped = PlayerSaveData::Ins()->lastEquipedIdOfWeaponClass;
  int position = 0;
  for (const EquipmentData& variant : WeaponSkinConfig::Instance()->GetWeaponData(currentSelectedEquipment)->weapons) {
    WeaponSkinShopItem& entry = AddEntry(*shopItemTemplate);
    entry.equipmentType = currentSelectedEquipment;
    entry.skinIndex = position++;
    Offer(entry, variant);
    // Selecting has to follow Offer, since SetData fills the record that OnSelectItem reads and
    // switches the highlight off. If several variants match, the last one within reach stays
    // highlighted.
    if (entry.IsEquipped() || std::ranges::count(lastEquipped, variant.id) > 0) {
      prevEquipmentItem = &entry;
      OnSelectItem(entry, 1);
    }
  }
}

void WeaponShopHandler::OnEquipItem(WeaponSkinShopItem& entry) {
  if (prevEquipmentItem) prevEquipmentItem->ShowEquipped(false);
  entry.ShowEquipped(true);
  prevEquipmentItem = &entry;
}

}  // namespace game
