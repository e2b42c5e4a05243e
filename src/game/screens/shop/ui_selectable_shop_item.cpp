/*
 * Draws entries that can be selected, deriving the button picture, state text and borders from the
 * selected flag and Owned. SetSelected stores the flag and redraws at once, UpdateUI redraws the
 * entry as a whole, and a click on the select button goes to onSelectClick, which leaves the
 * choice to the listener.
 */
#include "game/screens/shop/ui_selectable_shop_item.h"

#include "engine/scene/registry.h"

namespace game {

REGISTER_COMPONENT(UISelectableShopItem);
REGISTER_COMPONENT(ShopItem);
REGISTER_COMPONENT(TrailShopItem);

void UISelectableShopItem::SetSelected(bool isSelected) {
  selected = isSelected;
  ShowButtonPicture();
  ShowSelectionState();
}

void UISelectableShopItem::UpdateUI() {
  UIShopItem::UpdateUI();
  ShowSelectionState();
  ShowButtonPicture();
  // Has to follow the base update so that this setting stands.
  if (buyButton && Owned()) buyButton->interactable = true;
}

void UISelectableShopItem::OnCreate() {
  UIShopItem::OnCreate();
  if (selectButton) selectButton->clicked += {this, [this] { onSelectClick(*this); }};
}

void UISelectableShopItem::ShowButtonPicture() const {
  Image* picture = selectButton ? selectButton->GetNode().Get<Image>() : nullptr;
  // Selected wins over owned: an entry that is both shows selectedSprite.
  if (picture) picture->sprite = selected ? selectedSprite : Owned() ? ownedSprite : normalSprite;
}

void ShopItem::SetSelected(bool isSelected) {
  selected = isSelected;
  if (selectBorder) selectBorder->SetActive(selected);
  ShowSelectionState();
}

void ShopItem::UpdateUI() {
  UISelectableShopItem::UpdateUI();
  if (border) border->sprite = Owned() ? ownSprite : normalSprite;
  SetShown(disable, !Owned() && !IsAffordable());
}

}  // namespace game
