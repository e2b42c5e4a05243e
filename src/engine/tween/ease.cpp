/*
 * Bends a progress from 0 to 1 along a chosen curve. `EaseIn` gives the in side of each curve, and
 * `Eased` gets the other sides by mirroring and halving it. Some curves leave that range on the
 * way, but the ends are exactly 0 and 1.
 */
#include "engine/tween/ease.h"

#include "engine/core/math.h"

namespace engine {
namespace {

// In the order of `Ease`, which has an in, an out and an in-out member for each.
enum class Curve { Sine, Quad, Cubic, Quart, Expo, Circ, Elastic, Back, Bounce };
enum class Side { In, Out, InOut, Count };

float BounceOut(float t) {
  constexpr float kSpan = 2.75f;
  const auto arc = [t](float middle, float height) { return height + (t * kSpan - middle) * (t * kSpan - middle); };
  if (t < 1 / kSpan) return arc(0, 0);
  if (t < 2 / kSpan) return arc(1.5f, 0.75f);
  if (t < 2.5f / kSpan) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

float EaseIn(Curve curve, float t) {
  constexpr float kOvershoot = 1.70158f;
  switch (curve) {
    case Curve::Sine:
      return 1 - std::cos(t * kPi / 2);
    case Curve::Quad:
      return t * t;
    case Curve::Cubic:
      return t * t * t;
    case Curve::Quart:
      return t * t * t * t;
    case Curve::Expo:
      return std::exp2(10 * (t - 1));
    case Curve::Circ:
      return 1 - std::sqrt(1 - t * t);
    case Curve::Elastic:
      return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f);
    case Curve::Back:
      return t * t * ((kOvershoot + 1) * t - kOvershoot);
    case Curve::Bounce:
      return 1 - BounceOut(1 - t);
  }
  return t;
}

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);
  // Index 7 gives 7 / 3 = 2, `Cubic`, and 7 % 3 = 1, `Out`, so `Ease` must keep this order.
  const int index = ToInt(ease) - ToInt(Ease::InSine);
  const auto curve = static_cast<Curve>(index / ToInt(Side::Count));
  const auto side = static_cast<Side>(index % ToInt(Side::Count));
  if (side == Side::In) return EaseIn(curve, t);
  if (side == Side::Out) return 1 - EaseIn(curve, 1 - t);
  // With `Quad`, 0.25 gives 0.125 and 0.75 gives 0.875; the halves meet at 0.5.
  return t < 0.5f ? EaseIn(curve, 2 * t) / 2 : 1 - EaseIn(curve, 2 - 2 * t) / 2;
}

}  // namespace engine
