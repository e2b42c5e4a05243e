/*
 * Builds tweens whose getter reads a component's present value and whose setter writes each step
 * back. Color and alpha are written straight into the graphic's field; fill and anchored position
 * go through the component's accessors.
 */
#include "engine/ui/ui_tween.h"

#include "engine/ui/box.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

// `value` must be a part of `target`.
template <class T>
Tween TweenField(const Owner& target, T& value, T end, float seconds) {
  // The lambdas refer to `value` itself, so it must live as long as `target`, the tween's owner.
  return TweenTo(
      &target, [&value] { return value; }, [&value](T step) { value = step; }, end, seconds);
}

}  // namespace

Tween TweenColor(Graphic& graphic, Color color, float seconds) {
  return TweenField(graphic, graphic.color, color, seconds);
}

Tween TweenFade(Graphic& graphic, float alpha, float seconds) {
  return TweenField(graphic, graphic.color.a, alpha, seconds);
}

Tween TweenFill(Image& image, float amount, float seconds) {
  return TweenTo(
      &image, [&image] { return image.FillAmount(); }, [&image](float step) { image.SetFillAmount(step); },
      Clamp01(amount), seconds);
}

Tween TweenAnchoredMove(Box& box, Axis axis, float value, float seconds) {
  const int index = axis == Axis::X ? 0 : 1;
  const auto set = [&box, index](float step) {
    // Read afresh at each step, so that a change of the other axis meanwhile is kept.
    Vec2 position = box.AnchoredPosition();
    position[index] = step;
    box.SetAnchoredPosition(position);
  };
  return TweenTo(
      &box, [&box, index] { return box.AnchoredPosition()[index]; }, set, value, seconds);
}

}  // namespace engine
