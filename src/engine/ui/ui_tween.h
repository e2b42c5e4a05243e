// Tweens of the interface. Each has the component it changes as its target.
#pragma once

#include "engine/tween/tween.h"

namespace engine {

class Box;
class Graphic;
class Image;

Tween TweenColor(Graphic& graphic, Color color, float seconds);
Tween TweenFade(Graphic& graphic, float alpha, float seconds);
Tween TweenFill(Image& image, float amount, float seconds);
Tween TweenAnchoredMove(Box& box, Axis axis, float value, float seconds);

}  // namespace engine
