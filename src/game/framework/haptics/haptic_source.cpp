#include "game/framework/haptics/haptic_source.h"

#include "engine/scene/registry.h"
#include "game/framework/haptics/haptic_manager.h"

namespace game {

REGISTER_COMPONENT(HapticSource, ACTION(DoHaptic));

void HapticSource::DoHaptic() {
  const DateTime now = DateTime::UtcNow();
  // A last haptic that lies ahead of now was stamped before the clock was set back; it holds nothing back.
  if (lastTime <= now && lastTime + TimeSpan::FromSeconds(interval) >= now) return;
  lastTime = now;
  HapticManager::Ins()->DoHaptic(type);
}

}  // namespace game
