// The fighters refer to many kinds of component, which only their registration needs all at once.
#include "engine/graphics/camera.h"
#include "engine/graphics/renderers/skinned_mesh_renderer.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/registry.h"
#include "game/combat/fighter/enemy_controller.h"
#include "game/combat/fighter/evolution_control.h"
#include "game/combat/fighter/player_health.h"
#include "game/combat/fighter/super_boss_controller.h"
#include "game/combat/fighter/super_boss_databinding.h"
#include "game/weapons/weapon_control.h"

namespace game {

REGISTER_COMPONENT(PlayerController);
REGISTER_COMPONENT(EnemyController);
REGISTER_COMPONENT(SuperBossController);

}  // namespace game
