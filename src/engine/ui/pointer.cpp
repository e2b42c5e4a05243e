/*
 * Follows one finger from landing to lifting and ignores the others meanwhile. Begin notes the
 * control and the scroll view under it, Move turns a long enough slide into a drag, and End clicks
 * the control if the finger is still on it. A finger that lands on no node is not followed.
 */
#include "engine/ui/pointer.h"

#include "engine/core/input.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui.h"

namespace engine {
namespace {

constexpr float kDragThreshold = 24;

}  // namespace

void Pointer::Update() {
  for (const Touch& touch : Input::Touches()) {
    if (fingerId && touch.fingerId != fingerId) continue;
    if (touch.phase == TouchPhase::Began) {
      Begin(touch);
    } else if (touch.HasLifted()) {
      End(touch);
    } else {
      Move(touch.position);
    }
  }
}

void Pointer::Begin(const Touch& touch) {
  Reset();
  const Node* node = Ui::NodeAt(touch.position);
  if (!node) return;

  fingerId = touch.fingerId;
  lastPoint = Canvas::FromScreen(touch.position);
  if (auto* view = node->GetInParents<ScrollView>(); view && view->IsListening()) scrollView = view;
  if (auto* control = node->Get<Control>(); control && control->IsListening()) {
    pressed = control;
    control->Press();
  }
}

void Pointer::Move(Vec2 screenPoint) {
  if (!scrollView) return;
  const Vec2 point = Canvas::FromScreen(screenPoint);
  if (!isDragging) {
    // The last point stays where the finger landed until a drag starts, so slow slides add up: 10
    // and then 20 the same way make 30, which passes the threshold.
    if (glm::distance(point, lastPoint) < kDragThreshold) return;
    isDragging = true;
    if (pressed) pressed->Release();
    // With no pressed control left, End has nothing to click after a drag.
    pressed = nullptr;
    scrollView->BeginDrag();
  }
  scrollView->Drag(point - lastPoint);
  lastPoint = point;
}

void Pointer::End(const Touch& touch) {
  // Kept aside because Reset clears it; resetting first also means that a click handler runs with
  // the pointer already idle.
  Control* control = pressed;
  Reset();
  if (!control || touch.phase == TouchPhase::Canceled) return;
  if (control->IsListening() && Ui::NodeAt(touch.position) == &control->GetNode()) control->Click();
}

void Pointer::Reset() {
  if (pressed) pressed->Release();
  if (scrollView) scrollView->EndDrag();
  *this = {};
}

}  // namespace engine
