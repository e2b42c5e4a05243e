/*
 * Fills a shop entry from its config and redraws it when the balance or the inventory notifies it.
 * `SetData` and enabling both lead to `Subscribe`, and disabling undoes it; without a config
 * neither does anything.
 */
#include "game/screens/shop/ui_shop_item.h"

#include "engine/scene/registry.h"
#include "game/data/save/user_currency.h"
#include "game/data/save/user_inventory.h"
#include "game/data/settings/item_setting.h"

namespace game {

REGISTER_COMPONENT(UIShopItem);

void UIShopItem::SetData(const ItemConfig& newConfig) {
  config = &newConfig;
  if (icon) {
    icon->sprite = config->icon;
    icon->SetNativeSize();
  }
  if (nameText) nameText->SetText(config->name);
  if (price) price->SetPrice(config->price);
  // An entry that was enabled before it had data skipped its subscription in `OnEnable`, so it is
  // made here.
  Subscribe();
}

int UIShopItem::Id() const { return config->id; }

Currency* UIShopItem::Currency() const { return UserCurrency::Ins()->Get(config->price.currency); }

void UIShopItem::UpdateUI() {
  if (price) price->UpdateUI();
  SetShown(price, !Owned());
  ShowState(kOwnedText);
  // Without a price widget `IsAffordable` is false, so such an entry stays masked until it is
  // owned.
  SetShown(disabledMask, !Owned() && !IsAffordable());
  if (buyButton) buyButton->interactable = CanBuy();
}

void UIShopItem::OnCreate() {
  if (buyButton) buyButton->clicked += {this, [this] { onBuyClick(*this, 1); }};
}

void UIShopItem::Subscribe() {
  if (!config) return;
  UserCurrency::Ins()->Subcribe(this, {config->price.currency});
  UserInventory::Ins()->Subcribe(this, {});
}

void UIShopItem::ShowState(std::string_view text) const {
  if (stateText) stateText->SetText(std::string(text));
  SetShown(stateText, Owned());
}

void UIShopItem::SetShown(const Component* widget, bool isShown) {
  if (widget) widget->GetNode().SetActive(isShown);
}

void UIShopItem::OnDisable() {
  if (!config) return;
  if (UserCurrency* balances = UserCurrency::Ins()) balances->Unsubcribe(this);
  if (UserInventory* inventory = UserInventory::Ins()) inventory->Unsubcribe(this);
}

}  // namespace game
