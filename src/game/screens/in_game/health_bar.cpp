/*
 * Turns a health change into fills and colours: the share of health left picks a colour band and,
 * compared with the bar's present fill, decides between a loss and a gain. The struct holds no
 * progress of its own; what lasts between calls lives in the images and their tweens.
 */
#include "game/screens/in_game/health_bar.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tween.h"

namespace game {
namespace {

constexpr float kColorSeconds = 0.6f;
constexpr float kCatchUpDelay = 0.5f;
constexpr float kCatchUpSeconds = 1;
constexpr float kSwellSeconds = 0.1f;
constexpr float kSettleSeconds = 0.05f;

void CatchUp(Image& image, float fraction) { TweenFill(image, fraction, kCatchUpSeconds).SetDelay(kCatchUpDelay); }

}  // namespace

void HealthBar::Show(std::int64_t current, std::int64_t max) const {
  value.SetText(std::to_string(current));
  // `max` must not be zero.
  const float fraction = static_cast<float>(current) / static_cast<float>(max);

  // A heal that is still filling the bar would carry it past what this change leaves.
  KillTweens(&bar);
  TweenColor(bar, BandOf(fraction), kColorSeconds);
  if (fraction < bar.FillAmount()) {
    ShowLoss(fraction);
  } else {
    ShowGain(fraction);
  }
}

Color HealthBar::BandOf(float fraction) const {
  // Each band covers an equal share and includes its upper edge: with four bands, 0.5 gives band 1
  // and 0.6 gives band 2. `bands` must not be empty.
  const auto count = static_cast<float>(bands.size());
  std::size_t band = 0;
  while (band + 1 < bands.size() && static_cast<float>(band + 1) / count < fraction) ++band;
  return bands[band];
}

void HealthBar::ShowLoss(float fraction) const {
  bar.SetFillAmount(fraction);
  trail.color = trailColors[kLossTrail];
  CatchUp(trail, fraction);
  flash.SetFillAmount(fraction);
  // Stays lit until the end of the bounce started below.
  flash.color.a = 1;
  Bounce();
}

void HealthBar::ShowGain(float fraction) const {
  // A trail still shrinking after a loss would pull it back under this gain.
  KillTweens(&trail);
  trail.color = trailColors[kGainTrail];
  trail.SetFillAmount(fraction);
  CatchUp(bar, fraction);
}

// A bounce still running would end the flash of this newer loss.
void HealthBar::Bounce() const {
  KillTweens(&group);
  // Captures the image and not `this`, since the `HealthBar` is built for one call and is gone
  // when the tweens complete.
  const Callback<> endFlash{&flash, [&flash = flash] { flash.color.a = 0; }};
  const auto settle = [&group = group, endFlash] {
    TweenScale(group, Axis::Y, 1, kSettleSeconds).SetEase(Ease::OutBounce).OnComplete(endFlash);
  };
  TweenScale(group, Axis::Y, bounceHeight, kSwellSeconds).SetEase(Ease::OutBack).OnComplete({&flash, settle});
}

}  // namespace game
