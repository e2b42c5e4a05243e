/*
 * Builds item configurations from definitions and finds them by id or type. A definition supplies
 * the kind, through its name, and the list of attributes. `Validate` later fits an existing item
 * to a changed definition.
 */
#include "game/data/settings/item_setting.h"

#include <stdexcept>

#include "game/data/find_by.h"
#include "game/framework/singleton/register_settings.h"

namespace game {
namespace {

// Whether a list of attributes, or of their definitions, has one of the same name and type.
bool HasCounterpart(const auto& list, const auto& attribute) {
  return std::ranges::any_of(
      list, [&](const auto& other) { return other.name == attribute.name && other.type == attribute.type; });
}

}  // namespace

REGISTER_SETTINGS(ItemSetting);

ItemConfig::ItemConfig(std::string name, const ItemDefine& itemDefine) : BaseData(std::move(name)) {
  // The kind comes from the definition's name; `name` is that of the item itself.
  const std::optional<ItemType> kind = ParseEnum<ItemType>(itemDefine.name);
  if (!kind) throw std::invalid_argument("\"" + itemDefine.name + "\" is no kind of item");
  type = *kind;
  Init(itemDefine);
}

void ItemConfig::Init(const ItemDefine& itemDefine) {
  // Existing attributes are not looked at, so a second call would append duplicates.
  for (const AttributeDefine& define : itemDefine.attributes) attrs.emplace_back(define.name, define.type);
}

void ItemConfig::Validate(const ItemDefine& itemDefine) {
  // An attribute whose type has changed counts as gone: it is dropped here and appended anew
  // below, without its old value.
  std::erase_if(attrs, [&](const ObjectAttribute& attr) { return !HasCounterpart(itemDefine.attributes, attr); });
  for (const AttributeDefine& define : itemDefine.attributes) {
    if (!HasCounterpart(attrs, define)) attrs.emplace_back(define.name, define.type);
  }
}

const ObjectAttribute* ItemConfig::Attr(std::string_view attrName) const {
  return FindBy(attrs, &ObjectAttribute::name, attrName);
}

const ItemConfig* ItemSetting::Find(int itemId) const { return FindBy(items, &ItemConfig::id, itemId); }

std::vector<const ItemConfig*> ItemSetting::FindAllByType(ItemType type) const {
  std::vector<const ItemConfig*> found;
  for (const ItemConfig& item : items) {
    if (item.type == type) found.push_back(&item);
  }
  return found;
}

void ItemSetting::RemoveAllByType(ItemType type) {
  // Erasing moves the items that follow, so pointers from the look-ups must not be kept across
  // this call.
  std::erase_if(items, [type](const ItemConfig& item) { return item.type == type; });
}

}  // namespace game
