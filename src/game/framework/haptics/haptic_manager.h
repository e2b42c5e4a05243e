#pragma once

#include "engine/audio/haptics.h"
#include "game/framework/singleton/singleton.h"

namespace game {

// Passes haptic requests on to the device while the player's switch is on. The switch is on at every launch.
class HapticManager : public SingletonMono<HapticManager> {
 public:
  [[nodiscard]] bool IsHapticAvailable() const { return isHapticAvailable; }
  void SetHapticAvailable(bool isAvailable) { isHapticAvailable = isAvailable; }
  void SwitchHaptic() { isHapticAvailable = !isHapticAvailable; }

  // Never falls back to a plain vibration, whatever `fallback` says.
  void DoHaptic(HapticType type, bool fallback = false);
  void DoVibrate();

 private:
  // Null while the switch is off, or when the host has no haptics.
  [[nodiscard]] Haptics* Device() const { return isHapticAvailable ? FindService<Haptics>() : nullptr; }

  bool isHapticAvailable = true;
};

}  // namespace game
