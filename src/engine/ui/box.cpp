/*
 * Works out the rectangles of interface nodes and places the nodes to match. Nothing is cached:
 * `Size` and `AnchorPoint` ask for the parent's rectangle, which climbs through `RectOf` to a box
 * that does not stretch, a canvas or the screen. A rectangle depends on the sizes and pivots above
 * it but not on node positions, so boxes can be placed in any order. `Placement` keeps the offset
 * together with the position it led to, which is how outside moves are noticed.
 */
#include "engine/ui/box.h"

#include "engine/core/per_run.h"
#include "engine/scene/registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

struct NamedAnchors {
  std::string_view name;
  float left, bottom, right, top;
};

constexpr NamedAnchors kNamedAnchors[] = {
    {"TopLeft", 0, 1, 0, 1},    {"Top", 0.5f, 1, 0.5f, 1},          {"TopRight", 1, 1, 1, 1},
    {"Left", 0, 0.5f, 0, 0.5f}, {"Center", 0.5f, 0.5f, 0.5f, 0.5f}, {"Right", 1, 0.5f, 1, 0.5f},
    {"BottomLeft", 0, 0, 0, 0}, {"Bottom", 0.5f, 0, 0.5f, 0},       {"BottomRight", 1, 0, 1, 0},
    {"Fill", 0, 0, 1, 1},       {"FillX", 0, 0.5f, 1, 0.5f},        {"FillY", 0.5f, 0, 0.5f, 1},
    {"FillTop", 0, 1, 1, 1},    {"FillBottom", 0, 0, 1, 0},         {"FillLeft", 0, 0, 0, 1},
    {"FillRight", 1, 0, 1, 1}};

// Four numbers; two stand for both corners, and one for all.
Vec4 ReadCorners(const Reader& in) {
  if (!in.IsList() || in.Size() != 2) return in.As<Vec4>();
  const Vec2 pair = in.As<Vec2>();
  // [10, 20] becomes 10, 20, 10, 20, which fits both corner pairs and margins in the order left,
  // bottom, right, top.
  return {pair, pair};
}

Vec4 ReadNamedCorners(const Reader& in) {
  const auto* named = std::ranges::find(kNamedAnchors, in.Text(), &NamedAnchors::name);
  if (named == std::end(kNamedAnchors)) in.Fail("\"" + in.Text() + "\" names no part of a rectangle");
  return {named->left, named->bottom, named->right, named->top};
}

Rect ScreenArea() { return Rect::Between(Canvas::Size() / -2.0f, Canvas::Size() / 2.0f); }

Rect ParentRect(const Node& node) { return node.Parent() ? Box::RectOf(*node.Parent()) : ScreenArea(); }

}  // namespace

REGISTER_COMPONENT(Box);

void Spot::ReadFrom(const Reader& in) {
  const auto anchors = in.As<Anchors>();
  // Reading as `Anchors` lets a spot use the same names, but turns down those that stretch, such
  // as "Fill".
  in.Require(anchors.min == anchors.max, "expected a single point");
  point = anchors.min;
}

void Anchors::ReadFrom(const Reader& in) {
  const Vec4 corners = in.IsText() ? ReadNamedCorners(in) : ReadCorners(in);
  min = {corners.x, corners.y};
  max = {corners.z, corners.w};
}

Rect Margins::Shrink(const Rect& rect) const {
  // Negative margins make the rectangle grow.
  return Rect::Between(rect.Min() + Vec2(left, bottom), rect.Max() - Vec2(right, top));
}

void Margins::ReadFrom(const Reader& in) {
  const Vec4 sides = ReadCorners(in);
  *this = {sides.x, sides.y, sides.z, sides.w};
}

// Leaves `nodePosition` at (0, 0) in a new box, so a node still at its parent's origin takes this
// offset, while one placed elsewhere keeps its place.
void Box::Placement::ReadFrom(const Reader& in) { offset = in.As<Vec2>(); }

Rect Box::RectOf(const Node& node) {
  if (const Box* box = node.Get<Box>()) return box->LocalRect();
  return node.Get<Canvas>() ? ScreenArea() : ParentRect(node);
}

Rect Box::LocalRect() const {
  const Vec2 extent = Size();
  // Puts the pivot at the origin: 100 by 50 with a pivot of (0, 0.5) runs from (0, -25) to (100,
  // 25).
  return Rect::Between(-pivot.point * extent, (1.0f - pivot.point) * extent);
}

Vec2 Box::Size() const {
  if (anchor.min == anchor.max) return size;
  const Rect area = AnchorArea();
  return {anchor.min.x == anchor.max.x ? size.x : area.width, anchor.min.y == anchor.max.y ? size.y : area.height};
}

Vec2 Box::AnchoredPosition() const {
  const Vec2 nodePosition = GetNode().LocalPosition();
  // An unmoved node keeps its stored offset, since its parent may have been resized. If the anchor
  // point goes from 500 to 600, a node at 480 with offset -20 goes to 580; measuring afresh would
  // give -120 and leave it behind.
  return nodePosition == pos.nodePosition ? pos.offset : nodePosition - AnchorPoint();
}

void Box::SetAnchoredPosition(Vec2 position) {
  pos = {position, AnchorPoint() + position};
  const Vec3 current = GetNode().LocalPosition();
  if (Vec2(current) != pos.nodePosition) GetNode().SetLocalPosition({pos.nodePosition, current.z});
}

void Box::ClearOffsets() {
  inset = {};
  SetAnchoredPosition(Vec2(0));
}

// Not a no-op: the getter keeps the offset or takes up an outside move, and the setter applies it
// to the present anchors.
void Box::Place() { SetAnchoredPosition(AnchoredPosition()); }

void Box::OnEnable() {
  PerRun<UiSystem>().boxes.Add(this);
  Place();
}

void Box::OnDisable() { PerRun<UiSystem>().boxes.Remove(this); }

Rect Box::AnchorArea() const {
  // The inset comes off before the anchors apply, so it shifts single-point anchors too.
  const Rect parent = inset.Shrink(ParentRect(GetNode()));
  return Rect::Between(parent.At(anchor.min), parent.At(anchor.max));
}

// Uses the pivot's share of the area, so that with no offset a stretched box covers the area
// exactly.
Vec2 Box::AnchorPoint() const { return AnchorArea().At(pivot.point); }

}  // namespace engine
