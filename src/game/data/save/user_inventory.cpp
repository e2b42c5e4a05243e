/*
 * Keeps counted items in a map and, beside it, lists by type that point into that map. Only the
 * map and the owned ids are saved, so loading rebuilds the lists. Later additions go through
 * `FindOrCreate`, which updates both.
 */
#include "game/data/save/user_inventory.h"

#include "game/data/settings/item_setting.h"

namespace game {

Item::Item(const ItemConfig& item) : id(item.id), amount(item.init) {}

const ItemConfig* Item::Config() const { return ItemSetting::Ins()->Find(id); }

const ObjectAttribute* Item::Attr(std::string_view attr) const { return Config()->Attr(attr); }

void UserInventory::AddAssets(std::string_view id) {
  if (IsOwnedAssets(id)) return;
  ownedAssets.emplace_back(id);
  dirty = true;
}

bool UserInventory::IsOwnedAssets(std::string_view id) const {
  return std::ranges::find(ownedAssets, id) != ownedAssets.end();
}

std::vector<Item*> UserInventory::Items() {
  std::vector<Item*> held;
  for (auto& [id, item] : items) held.push_back(&item);
  return held;
}

Item* UserInventory::Find(int itemId) {
  const auto found = items.find(itemId);
  return found == items.end() ? nullptr : &found->second;
}

Item* UserInventory::FindOrCreate(int itemId) {
  if (Item* held = Find(itemId)) return held;
  const ItemConfig* config = ItemSetting::Ins()->Find(itemId);
  if (!config) {
    Log::Error("There is no item {}", itemId);
    return nullptr;
  }
  // Map nodes stay in place, so this pointer survives later additions.
  Item& item = items.try_emplace(itemId, *config).first->second;
  itemTypeMap[config->type].push_back(&item);
  return &item;
}

void UserInventory::AddItem(int id, int amount) {
  Item* item = FindOrCreate(id);
  if (!item) return;
  // A negative amount takes items away, but not below 0: 3 held and -5 added leaves 0.
  item->AddAmount(amount);
  dirty = true;
  Notify({std::to_string(id)});
}

void UserInventory::OnLoad() {
  // Items without a configuration must go first, because the last loop reads the type through
  // `Config()` without a null check.
  std::erase_if(items, [](const auto& entry) { return !entry.second.Config(); });
  for (const ItemConfig& config : ItemSetting::Ins()->items) {
    // A saved amount wins: with an `init` of 5 and 2 saved, the player keeps 2.
    if (config.init > 0) items.try_emplace(config.id, config);
  }
  for (auto& [id, item] : items) itemTypeMap[item.Config()->type].push_back(&item);
}

}  // namespace game
