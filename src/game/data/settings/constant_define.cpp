/*
 * Registers the lists for the designer's tools as settings and finds an item definition by its
 * name.
 */
#include "game/data/settings/constant_define.h"

#include "game/data/find_by.h"
#include "game/framework/singleton/register_settings.h"

namespace game {

REGISTER_SETTINGS(ConstantDefine);

const ItemDefine* ConstantDefine::FindItemByName(std::string_view name) const {
  return FindBy(itemDefines, &ItemDefine::name, name);
}

}  // namespace game
