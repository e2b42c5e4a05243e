/*
 * Keeps a list of shop entries, its order and its single selection. UISelectableShop builds the
 * entries on creation and routes their select clicks through OnItemSelected, which moves the
 * selection and then calls onItemSelected.
 */
#include "game/screens/shop/ui_shop.h"

#include "engine/scene/registry.h"
#include "game/data/settings/item_setting.h"
#include "game/framework/helpers/object_extension.h"

namespace game {

REGISTER_COMPONENT(UIShop);
REGISTER_COMPONENT(UISelectableShop);

void UIShop::InitShopItem() {
  ObjectExtension::RemoveAllChildren(GetNode());
  shopItems.clear();
}

bool UIShop::MoveSelection(Ref<UISelectableShopItem>& selection, UISelectableShopItem& entry) {
  if (selection == &entry) return false;
  if (selection) selection->SetSelected(false);
  selection = &entry;
  entry.SetSelected(true);
  return true;
}

void UIShop::Sort(std::vector<UIShopItem*> entries) {
  std::ranges::stable_sort(entries, {}, [](const UIShopItem* entry) {
    // False sorts before true, so an owned entry at 500 comes before unowned ones at 100 and 300.
    // An entry without a config counts as price 0, and equal keys keep their order.
    return std::pair(!entry->Owned(), entry->Config() ? entry->Config()->price.value : 0);
  });
  for (int i = 0; i < std::ssize(entries); ++i) entries[i]->GetNode().SetSiblingIndex(i);
}

bool UISelectableShop::OnItemSelected(UISelectableShopItem& shopItem) {
  if (!MoveSelection(selectedItem, shopItem)) return false;
  onItemSelected(shopItem);
  return true;
}

void UISelectableShop::OnBuyItem(UISelectableShopItem& boughtItem) {
  // Without this, MoveSelection would return false for an entry that is selected already, and
  // onItemSelected would not be called.
  selectedItem = nullptr;
  OnItemSelected(boughtItem);
}

void UISelectableShop::OnCreate() {
  InitShopItem();
  for (UIShopItem* entry : ShopItems()) {
    // An entry of another kind makes this cast throw std::bad_cast.
    dynamic_cast<UISelectableShopItem&>(*entry).onSelectClick = {this, &UISelectableShop::OnSelectClicked};
  }
}

}  // namespace game
