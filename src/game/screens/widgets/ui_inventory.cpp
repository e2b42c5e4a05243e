/*
 * Lists the player's items as instantiated rows. The list observes the whole inventory and
 * rebuilds its rows when the number of items changes, while each row subscribes under its own
 * item's id and refreshes its own texts.
 */
#include "game/screens/widgets/ui_inventory.h"

#include "engine/scene/registry.h"
#include "game/data/save/user_inventory.h"
#include "game/data/settings/item_setting.h"
#include "game/framework/helpers/object_extension.h"

namespace game {

REGISTER_COMPONENT(UIInventoryItem);
REGISTER_COMPONENT(UIInventory);

void UIInventoryItem::SetData(Item& newItem) {
  // Set before subscribing, because OnNotify reads the item without a null test.
  item = &newItem;
  UserInventory::Ins()->Subcribe(this, {std::to_string(item->Id())});
}

void UIInventoryItem::OnNotify(IObservable& /*data*/, const Scopes& /*scopes*/) {
  icon->sprite = item->Config()->icon;
  nameText->SetText(item->Config()->name);
  amountText->SetText(fmt::format("{}", item->Amount()));
}

void UIInventory::UpdateUI() {
  const std::vector<Item*> owned = UserInventory::Ins()->Items();
  if (owned.size() == items.size()) return;
  ObjectExtension::RemoveAllChildren(GetNode());
  items.assign(owned.begin(), owned.end());
  for (Item* item : owned) {
    UIInventoryItem& row = Instantiate(*itemTemplate, &GetNode());
    // Lets a template that is kept inactive still give visible rows.
    row.GetNode().SetActive(true);
    row.SetData(*item);
  }
}

void UIInventory::OnEnable() { Observe(*UserInventory::Ins(), {}); }

}  // namespace game
