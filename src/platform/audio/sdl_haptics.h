#pragma once

#include <memory>

#include "engine/audio/haptics.h"

namespace platform {

// Rumbles the first haptic device, which on a phone is its vibration motor.
class SdlHaptics final : public engine::Haptics {
 public:
  SdlHaptics();
  ~SdlHaptics() override;
  SdlHaptics(const SdlHaptics&) = delete;
  SdlHaptics& operator=(const SdlHaptics&) = delete;

  void Play(engine::HapticType type) override;
  void Vibrate() override;

 private:
  struct Motor;
  std::unique_ptr<Motor> motor;
};

}  // namespace platform
