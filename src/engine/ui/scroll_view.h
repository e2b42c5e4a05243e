#pragma once

#include "engine/ui/control.h"

namespace engine {

class Box;

// Lets a drag, begun on it or on any control below it, slide the content behind the viewport: the content's parent,
// which usually has a `Crop`. Content that is smaller than the viewport rests at its pivot's side.
class ScrollView final : public Control {
 public:
  FIELDS_EXTENDING(Control, content, horizontal)

  void AfterRead(const Reader& in) const;
  [[nodiscard]] Box& ContentBox() const { return *content; }
  [[nodiscard]] Node& Viewport() const;

  void BeginDrag();
  void Drag(Vec2 canvasDelta);
  void EndDrag() { isDragged = false; }
  // Brings the content back as far as it has left a gap. The interface does so every frame, after layout.
  void KeepInBounds();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Slide(float distance);
  [[nodiscard]] int AxisIndex() const { return horizontal ? 0 : 1; }

  Ref<Box> content;
  bool horizontal = false;
  bool isDragged = false;
  float velocity = 0;
};

}  // namespace engine
