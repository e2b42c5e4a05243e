#pragma once

#include <span>

#include "game/prelude.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

// The parts of one fighter's hit-point bar, put together for a call. A loss shows at once and leaves a trail that
// catches up; a gain shows as a trail that the bar then fills.
struct HealthBar {
  static constexpr std::size_t kLossTrail = 1;
  static constexpr std::size_t kGainTrail = 2;

  void Show(std::int64_t current, std::int64_t max) const;

  Image& bar;
  Image& trail;
  Image& flash;
  Node& group;
  Label& value;
  // From empty to full.
  std::span<const Color> bands;
  std::span<const Color> trailColors;
  float bounceHeight;

 private:
  [[nodiscard]] Color BandOf(float fraction) const;
  void ShowLoss(float fraction) const;
  void ShowGain(float fraction) const;
  void Bounce() const;
};

}  // namespace game
