/*
 * Declares settings that hold item definitions, found by name, beside plain lists of strings and
 * switches.
 */
#pragma once

#include <map>

#include "game/data/settings/item_setting.h"

namespace game {

// Lists for the designer's tools.
struct ConstantDefine : SingletonScriptObject<ConstantDefine> {
  // The result points into `itemDefines`, so do not keep it while that list is edited.
  [[nodiscard]] const ItemDefine* FindItemByName(std::string_view name) const;

  std::map<std::string, bool> shows;
  std::vector<std::string> actions;
  std::vector<ItemDefine> itemDefines;
  std::vector<std::string> requireTypes{"UserCurrency", "UserItem", "Action"};
  std::vector<std::string> rewardTypes{"Currency", "Item"};
  FIELDS(shows, actions, itemDefines, requireTypes, rewardTypes)
};

}  // namespace game
