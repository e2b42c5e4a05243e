/*
 * Has a node survive scene loads from the moment its component is created.
 */
#include "game/framework/singleton/dont_destroy.h"

#include "engine/scene/registry.h"

namespace game {

REGISTER_COMPONENT(DontDestroy);

void DontDestroy::OnCreate() { GetNode().KeepAcrossScenes(); }

}  // namespace game
