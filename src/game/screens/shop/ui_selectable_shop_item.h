#pragma once

#include "game/screens/shop/ui_shop_item.h"

namespace game {

// An entry of a list in which one is selected. Once it is owned its buy button stays usable, to select it.
class UISelectableShopItem : public UIShopItem {
 public:
  FIELDS_EXTENDING(UIShopItem, selectButton, normalSprite, ownedSprite, selectedSprite)

  [[nodiscard]] bool Selected() const { return selected; }
  virtual void SetSelected(bool isSelected);
  void UpdateUI() override;

  Callback<UIShopItem&> onSelectClick;

 protected:
  void ShowSelectionState() const { ShowState(selected && Owned() ? kSelectedText : kOwnedText); }

  Sprite normalSprite;
  bool selected = false;

 private:
  void OnCreate() override;
  void ShowButtonPicture() const;

  Ref<Button> selectButton;
  Sprite ownedSprite;
  Sprite selectedSprite;
};

// A selectable entry that shows its state through borders.
class ShopItem : public UISelectableShopItem {
 public:
  FIELDS_EXTENDING(UISelectableShopItem, border, ownSprite, disable, selectBorder)

  void SetSelected(bool isSelected) override;
  void UpdateUI() override;

 private:
  Ref<Image> border;
  Sprite ownSprite;
  Ref<Image> disable;
  Ref<Node> selectBorder;
};

class TrailShopItem final : public ShopItem {};

}  // namespace game
