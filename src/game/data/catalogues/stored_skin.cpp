/*
 * Registers the component where `SkinData` is a complete type.
 */
#include "game/data/catalogues/stored_skin.h"

#include "engine/scene/registry.h"
#include "game/combat/fighter/skin_data.h"

namespace game {

REGISTER_COMPONENT(StoredSkin);

}  // namespace game
