#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Control;
class ScrollView;
struct Touch;

// Turns one finger at a time into presses, clicks and drags. A click is a press and a release on the same control,
// which must listen at both; a drag inside a scroll view cancels it.
class Pointer {
 public:
  void Update();

 private:
  void Begin(const Touch& touch);
  void Move(Vec2 screenPoint);
  void End(const Touch& touch);
  void Reset();

  std::optional<int> fingerId;
  Ref<Control> pressed;
  Ref<ScrollView> scrollView;
  // On the canvas: where the finger landed, or where it last dragged to.
  Vec2 lastPoint{0};
  bool isDragging = false;
};

}  // namespace engine
