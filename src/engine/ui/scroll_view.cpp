/*
 * Slides content along one axis with the finger and lets it coast afterwards. Drag moves it and
 * blends a speed, Update carries it on at that speed once the drag has ended, and KeepInBounds
 * corrects the position and stops the fling at an edge.
 */
#include "engine/ui/scroll_view.h"

#include "engine/content/unset_reference.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/scene/registry.h"
#include "engine/tween/tween.h"
#include "engine/ui/box.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

// The part of its speed that flung content still has a second later, and the speed at which it stops.
constexpr float kSpeedKeptPerSecond = 0.05f;
constexpr float kRestSpeed = 10;
// How much of the finger's speed in one frame enters the fling.
constexpr float kSpeedSmoothing = 0.5f;

}  // namespace

REGISTER_COMPONENT(ScrollView);

void ScrollView::AfterRead(const Reader& in) const { UnsetReference::Refuse(*this, in); }

Node& ScrollView::Viewport() const { return *content->GetNode().Parent(); }

void ScrollView::BeginDrag() {
  // Tweens on the content's node would otherwise go on moving it against the finger.
  KillTweens(&content->GetNode());
  isDragged = true;
  velocity = 0;
}

void ScrollView::Drag(Vec2 canvasDelta) {
  const float distance = canvasDelta[AxisIndex()];
  Slide(distance);
  // Moves halfway to the finger's speed: from rest, a steady 600 gives 300, then 450. A frame of
  // no duration is left out, as it would divide by zero.
  if (Time::RealDelta() > 0) velocity = Lerp(velocity, distance / Time::RealDelta(), kSpeedSmoothing);
}

void ScrollView::KeepInBounds() {
  const int axis = AxisIndex();
  const Rect view = Box::RectOf(Viewport());
  const Rect held = content->LocalRect();
  // Negative when the content is the longer one: a view of 400 and content of 1000 give -600, so
  // the start may lie from -600 to 0.
  const float slack = view.Size()[axis] - held.Size()[axis];
  const float start = content->GetNode().LocalPosition()[axis] + held.Min()[axis] - view.Min()[axis];
  // The origin as a fraction of the content: from -50 to 150 it is 0.25, so a slack of 100 puts
  // the start at 25.
  const float pivot = InverseLerp(held.Min()[axis], held.Max()[axis], 0);
  const float allowed = slack < 0 ? std::clamp(start, slack, 0.0f) : slack * pivot;
  if (allowed == start) return;
  Slide(allowed - start);
  velocity = 0;
}

void ScrollView::OnEnable() { PerRun<UiSystem>().scrollViews.Add(this); }

void ScrollView::OnDisable() {
  PerRun<UiSystem>().scrollViews.Remove(this);
  velocity = 0;
}

void ScrollView::Update() {
  if (isDragged || std::abs(velocity) < kRestSpeed) return;
  Slide(velocity * Time::RealDelta());
  // The power makes the slowing independent of frame rate: two steps of half a second keep 0.05 in
  // all, just as one full second does.
  velocity *= std::pow(kSpeedKeptPerSecond, Time::RealDelta());
}

void ScrollView::Slide(float distance) {
  Vec2 position = content->AnchoredPosition();
  position[AxisIndex()] += distance;
  content->SetAnchoredPosition(position);
}

}  // namespace engine
