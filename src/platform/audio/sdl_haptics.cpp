/*
 * Turns each kind of haptic into a strength and a length and plays it on the first haptic device.
 * When the subsystem or the device cannot be opened, the device stays null and requests are
 * quietly dropped.
 */
#include "platform/audio/sdl_haptics.h"

#include <SDL.h>

#include <optional>

namespace platform {
namespace {

using engine::HapticType;

struct Pulse {
  // From 0 to 1, as SDL's rumble takes it.
  float strength;
  Uint32 milliseconds;
};

constexpr Pulse kPlainBuzz{1.0f, 250};

// Empty for `None`, so that `Play` does nothing.
std::optional<Pulse> PulseOf(HapticType type) {
  switch (type) {
    case HapticType::Selection:
      return Pulse{0.2f, 15};
    case HapticType::Success:
      return Pulse{0.5f, 90};
    case HapticType::Warning:
      return Pulse{0.7f, 140};
    case HapticType::Failure:
      return Pulse{1.0f, 200};
    case HapticType::LightImpact:
      return Pulse{0.3f, 20};
    case HapticType::MediumImpact:
      return Pulse{0.6f, 40};
    case HapticType::HeavyImpact:
      return Pulse{1.0f, 80};
    case HapticType::None:
      break;
  }
  return std::nullopt;
}

}  // namespace

struct SdlHaptics::Motor {
  void Rumble(Pulse pulse) const {
    if (device) SDL_HapticRumblePlay(device, pulse.strength, pulse.milliseconds);
  }

  // Kept apart from `device`, since the subsystem can start with no device found and must still be
  // quit.
  bool hasSubsystem = false;
  SDL_Haptic* device = nullptr;
};

SdlHaptics::SdlHaptics() : motor(std::make_unique<Motor>()) {
  motor->hasSubsystem = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
  if (motor->hasSubsystem && SDL_NumHaptics() > 0) motor->device = SDL_HapticOpen(0);
  // SDL plays a simple rumble only on a device prepared for it.
  if (motor->device) SDL_HapticRumbleInit(motor->device);
}

SdlHaptics::~SdlHaptics() {
  if (motor->device) SDL_HapticClose(motor->device);
  if (motor->hasSubsystem) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlHaptics::Play(HapticType type) {
  if (const auto pulse = PulseOf(type)) motor->Rumble(*pulse);
}

void SdlHaptics::Vibrate() { motor->Rumble(kPlainBuzz); }

}  // namespace platform
