#pragma once

#include "game/data/catalogues/shop_item_config.h"
#include "game/screens/shop/ui_shop_item.h"

namespace game {

struct ComboDataItem;
struct EquipmentData;

// A class is unlocked by owning its first variant.
[[nodiscard]] bool IsWeaponClassUnlocked(EquipmentType equipmentType);

// An entry for goods of a weapon class. It observes no record: it changes only when it is given its data again.
class BaseShopItem : public UIShopItem {
 public:
  FIELDS_EXTENDING(UIShopItem, selectItemBorder, uiAds, txtAdsCount)

  // Catalogues last for the run. The entry is left without its highlight.
  virtual void SetData(const ShopItemConfig& goods);
  [[nodiscard]] const ShopItemConfig& Goods() const { return *baseConfig; }
  [[nodiscard]] bool CanBuy() const override { return UIShopItem::CanBuy() && hasUnlockWeaponClass; }
  [[nodiscard]] bool CostsCash() const { return baseConfig->unlockContent == UnlockContent::GOLD; }
  // Costs cash, and is neither owned nor to be had now.
  [[nodiscard]] bool IsOutOfReach() const { return CostsCash() && !CanBuy() && !Owned(); }

  void SelectItem(bool isSelected) { selectItemBorder->SetActive(isSelected); }
  void UpdateMask() { SetShown(disabledMask, IsOutOfReach()); }

 protected:
  // None when the player's record has no count for these goods.
  [[nodiscard]] std::optional<int> AdsWatched() const;

  bool hasUnlockWeaponClass = false;

 private:
  void SetUpUI();
  void ShowCost();

  Ref<Node> selectItemBorder;
  Ref<Node> uiAds;
  Ref<Label> txtAdsCount;
  const ShopItemConfig* baseConfig = nullptr;
};

class ComboShopItem final : public BaseShopItem {
 public:
  FIELDS_EXTENDING(BaseShopItem, fxFatality)

  void AfterRead(const Reader& in) const;
  // Takes a `ComboDataItem`.
  void SetData(const ShopItemConfig& goods) override;
  [[nodiscard]] const ComboDataItem& ComboData() const { return *comboData; }
  [[nodiscard]] bool Owned() const override;

  // Its place in the list, from 1.
  int comboIndex = 0;

 private:
  Ref<Node> fxFatality;
  const ComboDataItem* comboData = nullptr;
};

class WeaponSkinShopItem final : public BaseShopItem {
 public:
  void AfterRead(const Reader& in) const;
  // Takes an `EquipmentData`.
  void SetData(const ShopItemConfig& goods) override;
  [[nodiscard]] const EquipmentData& Variant() const { return *equipmentData; }
  // Watched ads alone never make a variant owned; the shop adds it to the inventory.
  [[nodiscard]] bool Owned() const override;
  [[nodiscard]] bool IsEquipped() const;
  void ShowEquipped(bool isEquipped);

  EquipmentType equipmentType{};
  // Its place among the variants of its class, from 0.
  int skinIndex = 0;

 private:
  const EquipmentData* equipmentData = nullptr;
};

}  // namespace game
