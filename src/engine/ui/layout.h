#pragma once

#include <span>
#include <vector>

#include "engine/core/enum.h"
#include "engine/ui/box.h"

namespace engine {

ENUM(Flow, Row, Column, Grid);

// Lines up the active children that have a box, left to right and top to bottom, each at its own size.
class Layout final : public Component {
 public:
  FIELDS(flow, columns, spacing, padding, align, fit)

  // The interface does so every frame, inner layouts first.
  void Arrange();

  Flow flow = Flow::Row;
  Margins padding;

 private:
  using Line = std::span<Box* const>;

  void OnEnable() override;
  void OnDisable() override;

  void GatherItems();
  void BreakLines();
  void HugTexts(Line line) const;
  [[nodiscard]] Vec2 Measure(Line line) const;
  void PlaceLine(Line line, Vec2 topLeft, float height) const;

  int columns = 3;
  Vec2 spacing{0};
  // Where the lines stand in the rectangle, and each child in its line.
  Spot align;
  // Sizes its own box to hold the children exactly.
  bool fit = false;

  // Good only while it arranges; kept for their memory.
  std::vector<Box*> items;
  std::vector<Line> lines;
};

}  // namespace engine
