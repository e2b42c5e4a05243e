/*
 * Sends haptic and vibration requests to whatever `Device` returns, and drops them silently when
 * it returns null.
 */
#include "game/framework/haptics/haptic_manager.h"

#include "engine/scene/registry.h"

namespace game {

REGISTER_COMPONENT(HapticManager);

void HapticManager::DoHaptic(HapticType type, bool /*fallback*/) {
  if (Haptics* device = Device()) device->Play(type);
}

void HapticManager::DoVibrate() {
  if (Haptics* device = Device()) device->Vibrate();
}

}  // namespace game
