/*
 * Registers the shop's list components and passes a picked entry to `MoveSelection`; an entry that
 * is no `ShopItem` makes the reference cast throw.
 */
#include "game/screens/shop/ui_shop_handler.h"

#include "engine/scene/registry.h"

namespace game {

REGISTER_COMPONENT(ShopCharacterController);
REGISTER_COMPONENT(UIShopHandler);
REGISTER_COMPONENT(SkinShopHandler);
REGISTER_COMPONENT(ModelShopHandler);
REGISTER_COMPONENT(AnimationShopHandler);
REGISTER_COMPONENT(TrailShopHandler);

bool UIShopHandler::OnItemSelected(UIShopItem& shopItem) {
  return MoveSelection(selectedItem, dynamic_cast<ShopItem&>(shopItem));
}

}  // namespace game
