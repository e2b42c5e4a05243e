#pragma once

#include <map>

#include "game/data/enums/economy_enums.h"
#include "game/data/save/user_data.h"

namespace game {

class ObjectAttribute;
struct ItemConfig;

// An amount of one item, never below 0.
class Item : public Owner {
 public:
  Item() = default;
  explicit Item(const ItemConfig& item);

  [[nodiscard]] int Id() const { return id; }
  [[nodiscard]] double Amount() const { return amount; }
  // Never null for an item of the inventory.
  [[nodiscard]] const ItemConfig* Config() const;
  [[nodiscard]] const ObjectAttribute* Attr(std::string_view attr) const;
  void AddAmount(double value) { amount = std::max(0.0, amount + value); }

  FIELDS(id, amount)

 private:
  int id = 0;
  double amount = 0;
};

// What the player owns: the ids of weapon variants, skins and combos, and counted items. An item's observers listen
// under its id in decimal. Changes mark the record and leave the writing to the caller or the store.
class UserInventory : public SavedRecord<UserInventory> {
 public:
  void AddAssets(std::string_view id);
  [[nodiscard]] bool IsOwnedAssets(std::string_view id) const;

  [[nodiscard]] std::vector<Item*> Items();
  // The list itself, which grows as items are added.
  [[nodiscard]] const std::vector<Item*>& FindAllByType(ItemType type) { return itemTypeMap[type]; }
  [[nodiscard]] bool Contains(int itemId) const { return items.contains(itemId); }
  [[nodiscard]] Item* Find(int itemId);
  // Null, and an error in the log, for an id that the settings lack.
  Item* FindOrCreate(int itemId);
  void AddItem(int id, int amount);

  FIELDS(items, ownedAssets)

 private:
  void OnLoad() override;

  std::map<int, Item> items;
  std::map<ItemType, std::vector<Item*>> itemTypeMap;
  std::vector<std::string> ownedAssets;
};

}  // namespace game
