/*
 * Fills a shop entry from its catalogue record and works out whether the goods are owned, out of
 * reach or equipped. A derived SetData stores its typed record and the state of the class lock,
 * then hands over to BaseShopItem::SetData, whose drawing calls back into the virtual Owned.
 * Ownership is read from the catalogue, the save and the inventory when asked for, while the class
 * lock is a copy taken in SetData, so it changes only when the data is given again.
 */
#include "game/screens/shop/base_shop_item.h"

#include "engine/content/unset_reference.h"
#include "engine/scene/registry.h"
#include "game/data/catalogues/shop_config.h"
#include "game/data/catalogues/weapon_skin_config.h"
#include "game/data/save/player_save_data.h"
#include "game/data/save/user_inventory.h"
#include "game/data/settings/currency_setting.h"

namespace game {
namespace {

constexpr Color kEquippedColor{0, 1, 0, 1};

}  // namespace

REGISTER_COMPONENT(BaseShopItem);
REGISTER_COMPONENT(ComboShopItem);
REGISTER_COMPONENT(WeaponSkinShopItem);

void WeaponSkinShopItem::AfterRead(const Reader& in) const {
  UnsetReference::Refuse(*this, in, {"buyButton", "disabledMask"});
}

void ComboShopItem::AfterRead(const Reader& in) const {
  UnsetReference::Refuse(*this, in, {"stateText", "buyButton", "disabledMask"});
}

bool IsWeaponClassUnlocked(EquipmentType equipmentType) {
  return UserInventory::Ins()->IsOwnedAssets(WeaponSkinConfig::Instance()->GetEquipmentData(equipmentType, 0)->id);
}

void BaseShopItem::SetData(const ShopItemConfig& goods) {
  baseConfig = &goods;
  SetUpUI();
}

std::optional<int> BaseShopItem::AdsWatched() const {
  const PlayerSaveData& player = *PlayerSaveData::Ins();
  const auto entry = std::ranges::find(player.watchAdsItem, baseConfig->id);
  if (entry == player.watchAdsItem.end()) return std::nullopt;
  // The two save lists run in parallel: the count at a position belongs to the id at the same
  // position, so they must grow together. at() throws if the counts are shorter.
  return player.watchAdsItemCount.at(entry - player.watchAdsItem.begin());
}

void BaseShopItem::SetUpUI() {
  nameText->SetText(baseConfig->configName);
  icon->sprite = baseConfig->icon;
  if (baseConfig->unlockContent != UnlockContent::NONE) ShowCost();
  ShowState(kOwnedText);
  SelectItem(false);
}

void BaseShopItem::ShowCost() {
  if (CostsCash()) {
    price->SetPrice({std::string(CurrencySetting::kCash), baseConfig->price});
  } else {
    // Shows the ads still to watch: a price of 3 with 2 watched gives "1", and without a record
    // the full "3".
    txtAdsCount->SetText(std::to_string(baseConfig->price - AdsWatched().value_or(0)));
  }
  SetShown(price, CostsCash() && !Owned());
  uiAds->SetActive(!CostsCash() && !Owned());
  UpdateMask();
}

void ComboShopItem::SetData(const ShopItemConfig& goods) {
  comboData = static_cast<const ComboDataItem*>(&goods);
  hasUnlockWeaponClass = IsWeaponClassUnlocked(comboData->equipmentType);
  fxFatality->SetActive(comboData->isFatalityHit);
  BaseShopItem::SetData(goods);
}

bool ComboShopItem::Owned() const {
  if (comboData->unlocked) return true;
  // An empty count compares below any price, so goods without a record never pass as paid for by
  // ads.
  return hasUnlockWeaponClass &&
         (UserInventory::Ins()->IsOwnedAssets(comboData->id) || AdsWatched() >= comboData->price);
}

void WeaponSkinShopItem::SetData(const ShopItemConfig& goods) {
  equipmentData = static_cast<const EquipmentData*>(&goods);
  hasUnlockWeaponClass = IsWeaponClassUnlocked(equipmentData->equipmentType);
  BaseShopItem::SetData(goods);
  // Comes after the base call, which writes the plain owned text to the state label.
  ShowEquipped(IsEquipped());
}

bool WeaponSkinShopItem::Owned() const {
  return hasUnlockWeaponClass && (equipmentData->unlocked || UserInventory::Ins()->IsOwnedAssets(equipmentData->id));
}

bool WeaponSkinShopItem::IsEquipped() const {
  return equipmentData->id == PlayerSaveData::Ins()->currentEquipmentDataID;
}

void WeaponSkinShopItem::ShowEquipped(bool isEquipped) {
  ShowState(isEquipped ? "Equipped" : kOwnedText);
  stateText->color = isEquipped ? kEquippedColor : kWhite;
}

}  // namespace game
