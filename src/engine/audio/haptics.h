#pragma once

namespace engine {

enum class HapticType { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, None };

// The device's vibration motor. A device without one ignores every request.
class Haptics {
 public:
  virtual ~Haptics() = default;

  virtual void Play(HapticType type) = 0;
  // One plain buzz.
  virtual void Vibrate() = 0;
};

class NoHaptics final : public Haptics {
 public:
  void Play(HapticType) override {}
  void Vibrate() override {}
};

}  // namespace engine
