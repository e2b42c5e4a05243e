#pragma once

#include "engine/graphics/sprite.h"
#include "game/data/enums/equipment_enums.h"
#include "game/data/enums/match_enums.h"
#include "game/screens/framework/view.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace game {

class BaseShopItem;
class ComboShopHandler;
class ComboShopItem;
class UIShopHandler;
class UIShopItem;
class UITab;
class UITabContent;
class WeaponSelectScroll;
class WeaponShopHandler;
class WeaponSkinShopItem;
struct ComboDataItem;

// The view "Shop": the combos and weapon variants of one class at a time, for cash or for watched ads. The fighters in
// the arena behind it act out the previews.
class ShopView final : public View {
 public:
  using TAB_SHOP = game::TAB_SHOP;

  FIELDS_EXTENDING(View, btnbuy, txtBuyAction, buyIcon, cashLook, adLook, btnPreviewCombo, btnEquip, closeBtn,
                   shopHandler, comboShopHandler, weaponShopHandler, tabController, weaponSelect, lockedContent,
                   lockScroll)

  void AfterRead(const Reader& in) const;
  // Always opens on the combos of the saved class.
  void Show(const ScreenParams& params) override;

  // The buttons. The first three act on the selected entry.
  void OnBuyItem();
  void PreviewCombo();
  void EquipWeapon();
  void ChangeToComboShop();
  void ChangeToWeaponShop();
  void ChangeCurrentWeapon();
  void BtnCloseHandle();

  void OnItemSelect(UIShopItem& item);
  void ChangeEquipment(EquipmentType equipmentType);
  void UpdateUnlockdeContent();

 private:
  // How the buy button says what it costs.
  struct BuyLook {
    Sprite button;
    Sprite icon;
    FIELDS(button, icon)
  };

  void OnCreate() override;
  void OnChangeTab(UITabContent& content);
  void OnPreviewDone();

  void PreviewClass(EquipmentType equipmentType);
  void CollectFatalityCombos();
  void RebuildLists();
  void OfferPurchase(const BaseShopItem& entry);
  void PreviewVariant(const WeaponSkinShopItem& entry);
  void HideActions();
  // While a combo plays, nothing may change what is on the stage.
  void SetBlocked(bool isBlocked);

  void BuyForCash(BaseShopItem& entry);
  void OnAdWatched(BaseShopItem& entry);
  void Unlock(BaseShopItem& entry);
  void Equip(WeaponSkinShopItem& entry);
  void PresentWeapon(WeaponSkinShopItem& entry);
  void ReturnToWeapons();

  template <class Entry>
  [[nodiscard]] Entry* Selection() const {
    return dynamic_cast<Entry*>(currentSelectItem.Get());
  }

  Ref<Button> btnbuy;
  Ref<Label> txtBuyAction;
  Ref<Image> buyIcon;
  BuyLook cashLook;
  BuyLook adLook;
  Ref<Button> btnPreviewCombo;
  Ref<Button> btnEquip;
  Ref<Button> closeBtn;
  std::vector<Ref<UIShopHandler>> shopHandler;
  Ref<ComboShopHandler> comboShopHandler;
  Ref<WeaponShopHandler> weaponShopHandler;
  Ref<UITab> tabController;
  Ref<WeaponSelectScroll> weaponSelect;
  // Covers the lists of a class that is still locked.
  Ref<Node> lockedContent;
  Ref<Node> lockScroll;

  Ref<BaseShopItem> currentSelectItem;
  EquipmentType currentEquipment{};
  std::vector<const ComboDataItem*> fatalityCombo;
  bool isReviewingCombo = false;
  TAB_SHOP currentShop = TAB_SHOP::COMBO_SHOP;
};

}  // namespace game
