/*
 * Registers the do-nothing attribution component; its methods are empty and inline.
 */
#include "game/services/attribution/apps_flyer_tracking.h"

#include "engine/scene/registry.h"

namespace game {

REGISTER_COMPONENT(AppsFlyerTracking);

}  // namespace game
