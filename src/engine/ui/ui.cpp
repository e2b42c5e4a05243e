/*
 * Draws the canvases and tells where nodes are on the screen and which of them takes a tap.
 * Drawing goes from the lowest canvas up and from parent to children, handing a look with
 * transform and alpha down the tree. Picking goes the opposite way, so the first hit is the one
 * drawn on top. Both leave nested canvases to their own turn and respect the same crops. Draw
 * updates the layout first, while the queries take boxes as they stand.
 */
#include "engine/ui/ui.h"

#include "engine/core/input.h"
#include "engine/core/per_run.h"
#include "engine/graphics/draw_list.h"
#include "engine/scene/node.h"
#include "engine/ui/box.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

constexpr float kFaintestVisible = 0.01f;
// Where in a control a tap is tried, along each axis.
constexpr float kTapFractions[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};

// The cast also matches derived classes, so asking for UiEffect visits each kind of effect on the
// node.
template <class T, class Visit>
void ForEachEnabled(const Node& node, Visit visit) {
  for (const std::unique_ptr<Component>& component : node.Components()) {
    const auto* match = dynamic_cast<const T*>(component.get());
    if (match && match->IsEnabled()) visit(*match);
  }
}

void ApplyEffects(const Node& node, Look& look) {
  ForEachEnabled<UiEffect>(node, [&](const UiEffect& effect) { effect.Apply(look); });
}

// A canvas below another is a layer of its own.
bool SharesParentsCanvas(const Node& child) { return child.IsActiveSelf() && !child.Get<Canvas>(); }

bool Crops(const Node& node) {
  const Crop* clip = node.Get<Crop>();
  return clip && clip->IsEnabled();
}

// The look is passed by value, so what a node's effects do to it reaches its children but not its
// siblings.
void DrawTree(DrawList& list, const Node& node, Look look) {
  look.transform *= ComposeMatrix(node.LocalPosition(), node.LocalRotation(), node.LocalScale());
  ApplyEffects(node, look);
  // Leaves out the children too, not just this node.
  if (look.alpha <= 0) return;

  const Rect rect = Box::RectOf(node);
  const bool clips = Crops(node);
  list.SetTransform(look.transform);
  if (clips) list.PushClip(rect);
  ForEachEnabled<Graphic>(node, [&](const Graphic& graphic) { graphic.Draw(list, rect, look); });
  for (const Node* child : node.Children()) {
    if (SharesParentsCanvas(*child)) DrawTree(list, *child, look);
  }
  if (clips) list.PopClip();
}

bool Covers(const Node& node, const Rect& rect, Vec2 point) {
  const Vec3 scale = node.WorldScale();
  // A scale of zero has no inverse, so it must be ruled out before the point is taken into the
  // node's space.
  return scale.x != 0 && scale.y != 0 && rect.Contains(node.InverseTransformPoint({point, 0}));
}

bool TakesTap(const Node& node, Vec2 point) {
  // A control decides alone, without the node's graphics. Whether it listens is not asked, so a
  // deaf control still covers what lies behind it.
  if (const Control* control = node.Get<Control>()) return Covers(node, control->TapRect(), point);
  bool blocks = false;
  ForEachEnabled<Graphic>(node, [&](const Graphic& graphic) { blocks |= graphic.blocksTaps; });
  return blocks && Covers(node, Box::RectOf(node), point);
}

Node* Pick(Node& node, Vec2 point) {
  // Nothing below a crop is drawn outside its rectangle, so nothing there can be hit either.
  if (Crops(node) && !Covers(node, Box::RectOf(node), point)) return nullptr;
  // Later children are drawn over earlier ones, and all of them over the node, so the search runs
  // backwards and tries the node last.
  for (int i = node.ChildCount() - 1; i >= 0; --i) {
    Node* hit = SharesParentsCanvas(node.Child(i)) ? Pick(node.Child(i), point) : nullptr;
    if (hit) return hit;
  }
  return TakesTap(node, point) ? &node : nullptr;
}

// What the screen and the clips above it leave of the node's rectangle.
Rect UnclippedScreenRect(const Node& node) {
  Rect rect = Ui::ScreenRect(node).Intersection(Rect::Between(Vec2(0), Input::GetScreen().size));
  for (const Node* holder = node.Parent(); holder; holder = holder->Parent()) {
    // Uses the upright bounds of each crop, so under a rotated one the result can be larger than
    // what really shows.
    if (Crops(*holder)) rect = rect.Intersection(Ui::ScreenRect(*holder));
  }
  return rect;
}

}  // namespace

void Ui::Draw(DrawList& list, Vec2 pixelSize) {
  // Puts the canvas origin in the middle of the picture: with a canvas 1000 wide and a picture of
  // 2000 pixels, x = 100 lands at 1000 + 100 * 2 = 1200.
  const Mat4 toPixels = ComposeMatrix({pixelSize / 2.0f, 0}, kNoRotation, {pixelSize / Canvas::Size(), 0});
  UpdateLayout();
  for (const Canvas* canvas : PerRun<UiSystem>().SortedCanvases()) {
    const Node* parent = canvas->GetNode().Parent();
    // Starts from the parent's matrix because DrawTree multiplies in the canvas node's own
    // transform; its world matrix would apply that twice.
    DrawTree(list, canvas->GetNode(), {parent ? toPixels * parent->WorldMatrix() : toPixels});
  }
}

void Ui::UpdateLayout() { PerRun<UiSystem>().UpdateLayout(); }

Node* Ui::NodeAt(Vec2 screenPoint) {
  const std::vector<Canvas*>& canvases = PerRun<UiSystem>().SortedCanvases();
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    if (Node* hit = Pick((*canvas)->GetNode(), Canvas::FromScreen(screenPoint))) return hit;
  }
  return nullptr;
}

bool Ui::IsPointerOver() {
  return std::ranges::any_of(Input::Touches(), [](const Touch& touch) { return NodeAt(touch.position) != nullptr; });
}

bool Ui::IsVisible(const Node& node) {
  const Canvas* canvas = node.GetInParents<Canvas>();
  if (!node.IsActive() || !canvas || !canvas->IsRunning()) return false;
  Look look;
  // Only the alpha of this look is used, so a fade on any ancestor counts, even one above the
  // canvas.
  for (const Node* holder = &node; holder; holder = holder->Parent()) ApplyEffects(*holder, look);
  return look.alpha >= kFaintestVisible && !UnclippedScreenRect(node).IsEmpty();
}

Rect Ui::ScreenRect(const Node& node) {
  const Rect local = Box::RectOf(node);
  // Starts inside out, so the first corner sets both bounds. All four corners are needed, since a
  // rotated node can have its extremes at any of them.
  Vec2 min{INFINITY};
  Vec2 max{-INFINITY};
  for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
    const Vec2 pixel = Canvas::ToScreen(node.TransformPoint({local.At(corner), 0}));
    min = glm::min(min, pixel);
    max = glm::max(max, pixel);
  }
  return Rect::Between(min, max);
}

std::optional<Vec2> Ui::FindTapPoint(const Node& node) {
  const Control* control = node.Get<Control>();
  if (!control || !control->IsListening()) return std::nullopt;
  const Rect rect = UnclippedScreenRect(node);
  if (rect.IsEmpty()) return std::nullopt;
  // Tries the middle first, then (0.3, 0.5), (0.7, 0.5) and so on, up to 25 points. Asking NodeAt
  // makes anything that covers the control count.
  for (const float y : kTapFractions) {
    for (const float x : kTapFractions) {
      if (NodeAt(rect.At({x, y})) == &node) return rect.At({x, y});
    }
  }
  return std::nullopt;
}

}  // namespace engine
