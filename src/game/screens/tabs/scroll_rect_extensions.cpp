/*
 * Works out where a scroll view's content must stand to show a child, then moves it there.
 * `ScrollTo` finds the child by name, and both short forms end in the long `SnapTo`.
 */
#include "game/screens/tabs/scroll_rect_extensions.h"

#include "engine/ui/layout.h"
#include "engine/ui/ui.h"

namespace game::ScrollRectExtensions {
namespace {

// The space kept before the target along the layout's direction; a grid, or content without a
// layout, gets none.
Vec2 LeadingPadding(const Node& content) {
  const Layout* layout = content.Get<Layout>();
  if (!layout || layout->flow == Flow::Grid) return Vec2(0);
  return layout->flow == Flow::Row ? Vec2(layout->padding.left, 0) : Vec2(0, -layout->padding.top);
}

void Slide(Node& content, Vec3 position, float duration) {
  if (duration == 0) return content.SetLocalPosition(position);
  const auto get = [&content] { return content.LocalPosition(); };
  const auto set = [&content](Vec3 step) { content.SetLocalPosition(glm::round(step)); };
  TweenTo(&content, get, set, position, duration).SetEase(Ease::Linear);
}

}  // namespace

void ScrollTo(const ScrollView& scrollRect, std::string_view childName, float duration) {
  const Node* child = scrollRect.ContentBox().GetNode().Find(childName);
  if (const Box* target = child ? child->Get<Box>() : nullptr) SnapTo(scrollRect, *target, duration);
}

void SnapTo(const ScrollView& scrollRect, const Box& target, float duration) {
  SnapTo(scrollRect, target, Vec2(0), Vec2(0), duration);
}

void SnapTo(const ScrollView& scrollRect, const Box& target, Vec2 offset, Vec2 fixedAxis, float duration) {
  // The positions read below come from the layout, so it has to be brought up to date first.
  Ui::UpdateLayout();
  Node& content = scrollRect.ContentBox().GetNode();
  const Vec2 targetPosition = scrollRect.Viewport().LocalPosition() + target.GetNode().LocalPosition();
  // In a row with left padding 10 and the viewport at x 0, a target at x 210 gives 10 - 210 =
  // -200, and one at x 10 gives 0.
  const Vec2 position = LeadingPadding(content) + offset - targetPosition;
  Slide(content, {fixedAxis.x > 0 ? 0 : position.x, fixedAxis.y > 0 ? 0 : position.y, 0}, duration);
}

}  // namespace game::ScrollRectExtensions
