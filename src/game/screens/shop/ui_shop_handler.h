#pragma once

#include "game/screens/shop/ui_shop.h"

namespace game {

// Lets a list point at the character that shows its goods.
class ShopCharacterController final : public Component {
 public:
  FIELDS(moveController)

  Ref<Node> moveController;
};

// The list on one tab of the shop.
class UIShopHandler : public UIShop {
 public:
  FIELDS(shopCharacterController)

  void ItemSelected(UIShopItem& shopItem) { OnItemSelected(shopItem); }
  // Takes a `ShopItem`; false when it is selected already.
  virtual bool OnItemSelected(UIShopItem& shopItem);
  using UIShop::OnBuyItem;
  void OnBuyItem(UIShopItem& /*selectedShopItem*/) { selectedItem = nullptr; }
  [[nodiscard]] UISelectableShopItem* SelectedItem() const { return selectedItem; }

 protected:
  void OnEnable() override { SortEntries<ShopItem>(); }

 private:
  Ref<ShopCharacterController> shopCharacterController;
  Ref<UISelectableShopItem> selectedItem;
};

class SkinShopHandler final : public UIShopHandler {};
class ModelShopHandler final : public UIShopHandler {};
class AnimationShopHandler final : public UIShopHandler {};

class TrailShopHandler final : public UIShopHandler {
 public:
  bool OnItemSelected(UIShopItem& /*shopItem*/) override { return false; }
};

}  // namespace game
