#pragma once

#include "engine/core/enum.h"
#include "engine/ui/effect.h"

namespace engine {

// An effect that plays in real time from the moment it is enabled.
class TimedEffect : public UiEffect {
 public:
  FIELDS(seconds, delay)

  void Restart();

 protected:
  explicit TimedEffect(float seconds) : seconds(seconds) {}
  // How many times `seconds` has gone by since the delay.
  [[nodiscard]] float Progress() const;

 private:
  void OnEnable() override { Restart(); }

  float seconds;
  float delay = 0;
  double startTime = 0;
};

// Draws the eye to its node for as long as it is enabled. Each field is a swing from rest, once every `seconds`.
class IdleMotion final : public TimedEffect {
 public:
  FIELDS_EXTENDING(TimedEffect, pulse, bob, rock, blink, spin)

  IdleMotion() : TimedEffect(1) {}
  void Apply(Look& look) const override;

 private:
  float pulse = 0;  // Added to the scale.
  Vec2 bob{0};
  float rock = 0;   // Degrees to either side.
  float blink = 0;  // Taken from the alpha.
  float spin = 0;   // Degrees, onwards for ever.
};

// Springs its node into place whenever it appears, from another scale and an offset.
class Entrance final : public TimedEffect {
 public:
  FIELDS_EXTENDING(TimedEffect, scale, from)

  Entrance() : TimedEffect(0.3f) {}
  void Apply(Look& look) const override;

 private:
  float scale = 1;
  Vec2 from{0};
};

}  // namespace engine
