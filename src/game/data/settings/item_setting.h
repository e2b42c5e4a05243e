#pragma once

#include "game/data/base_data.h"
#include "game/data/rewards/price_config.h"
#include "game/data/settings/object_attribute.h"
#include "game/framework/singleton/singleton.h"

namespace game {

struct AttributeDefine {
  std::string name;
  AttributeType type{};
  FIELDS(name, type)
};

// Names the attributes that every item of one kind carries.
struct ItemDefine : BaseData {
  using BaseData::BaseData;

  ItemCategory category{};
  bool hide = false;
  std::vector<AttributeDefine> attributes;
  FIELDS_EXTENDING(BaseData, category, hide, attributes)
};

struct ItemConfig : BaseData {
  ItemConfig() = default;
  // Throws `std::invalid_argument` unless the definition is named after an `ItemType`.
  ItemConfig(std::string name, const ItemDefine& itemDefine);

  // Appends one attribute for each that the definition names.
  void Init(const ItemDefine& itemDefine);
  // Brings `attrs` in line with the definition; those that still match keep their values.
  void Validate(const ItemDefine& itemDefine);
  [[nodiscard]] const ObjectAttribute* Attr(std::string_view attrName) const;

  ItemType type{};
  Sprite icon;
  // The amount that every player starts with.
  int init = 0;
  int maxAmount = -1;
  PriceConfig price;
  bool showInShop = true;
  std::vector<ObjectAttribute> attrs;
  FIELDS_EXTENDING(BaseData, type, icon, init, maxAmount, price, showInShop, attrs)
};

// The items that exist. Pointers to them are good until the list is edited.
struct ItemSetting : SingletonScriptObject<ItemSetting> {
  [[nodiscard]] const ItemConfig* Find(int itemId) const;
  [[nodiscard]] std::vector<const ItemConfig*> FindAllByType(ItemType type) const;
  void AddItem(ItemConfig item) { items.push_back(std::move(item)); }
  void RemoveAllByType(ItemType type);

  std::vector<ItemConfig> items;
  FIELDS(items)
};

}  // namespace game
