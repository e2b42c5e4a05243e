/*
 * Places a node's active child boxes in lines. Arrange collects the boxes, cuts them into lines,
 * lets labels take their text's width, measures the block and then places each line. The order
 * matters: widths must be final before measuring, and a fitted box must have its new size before
 * the area is read from it.
 */
#include "engine/ui/layout.h"

#include "engine/core/per_run.h"
#include "engine/scene/registry.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_system.h"

namespace engine {
REGISTER_COMPONENT(Layout);

void Layout::Arrange() {
  GatherItems();
  BreakLines();
  for (const Line line : lines) HugTexts(line);

  // Starts one gap short because each line adds its height and a gap: two lines of 10 with a
  // spacing of 4 give -4 + 14 + 14 = 24.
  Vec2 block{0, lines.empty() ? 0 : -spacing.y};
  for (const Line line : lines) {
    const Vec2 extent = Measure(line);
    block = {std::max(block.x, extent.x), block.y + extent.y + spacing.y};
  }
  if (Box* box = GetNode().Get<Box>(); box && fit) box->SetSize(block + padding.Total());

  const Rect area = padding.Shrink(Box::RectOf(GetNode()));
  // The top edge of the block, with y upwards: for an area from 0 to 100, a block of 40 and an
  // align of 0.5, it is 0 + 40 + 60 * 0.5 = 70.
  float top = area.y + block.y + (area.height - block.y) * align.point.y;
  for (const Line line : lines) {
    const Vec2 extent = Measure(line);
    PlaceLine(line, {area.x + (area.width - extent.x) * align.point.x, top}, extent.y);
    top -= extent.y + spacing.y;
  }
}

void Layout::OnEnable() { PerRun<UiSystem>().layouts.push_back(this); }

void Layout::OnDisable() { std::erase(PerRun<UiSystem>().layouts, this); }

void Layout::GatherItems() {
  items.clear();
  for (const Node* child : GetNode().Children()) {
    Box* box = child->IsActiveSelf() && !child->IsDestroyPending() ? child->Get<Box>() : nullptr;
    if (box) items.push_back(box);
  }
}

void Layout::BreakLines() {
  // A row without items gives 0 here, but then the loop below does not run.
  const std::size_t perLine = flow == Flow::Row ? items.size() : flow == Flow::Grid ? std::max(columns, 1) : 1;
  lines.clear();
  for (std::size_t first = 0; first < items.size(); first += perLine) {
    lines.push_back(Line(items).subspan(first, std::min(perLine, items.size() - first)));
  }
}

void Layout::HugTexts(Line line) const {
  for (Box* item : line) {
    const Label* label = item->GetNode().Get<Label>();
    if (!label || !label->hug) continue;
    const Vec2 size = item->Size();
    // What the other items leave: in a width of 300, a line of 280 that includes this label's 100
    // leaves 120. A fitted box grows with its content, so it sets no limit.
    const float room = fit ? INFINITY : padding.Shrink(Box::RectOf(GetNode())).width - Measure(line).x + size.x;
    item->SetSize({std::min(label->TextWidth(), room), size.y});
  }
}

Vec2 Layout::Measure(Line line) const {
  Vec2 extent{-spacing.x, 0};
  for (const Box* item : line) {
    const Vec2 size = item->Size();
    extent = {extent.x + size.x + spacing.x, std::max(extent.y, size.y)};
  }
  return extent;
}

void Layout::PlaceLine(Line line, Vec2 topLeft, float height) const {
  float left = topLeft.x;
  for (const Box* item : line) {
    const Rect rect = item->LocalRect();
    const Vec2 corner{left, topLeft.y - height + (height - rect.height) * align.point.y};
    // Takes off the rectangle's offset from the node's origin, so that its corner lands on the
    // spot, wherever the pivot is.
    const Vec3 position{corner - rect.Min(), 0};
    if (position != item->GetNode().LocalPosition()) item->GetNode().SetLocalPosition(position);
    left += rect.width + spacing.x;
  }
}

}  // namespace engine
