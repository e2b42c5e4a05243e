/*
 * Reads the first touch in each frame in which the pointer is off the interface, and sends it by
 * phase to the down, moved or ended handler. An accepted press sets isTouched; without it, later
 * moves and the release are ignored. The drag flag, cleared by a press and set by a move, decides
 * whether the release also raises the click.
 */
#include "game/screens/widgets/touch_handler.h"

#include "engine/core/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"

namespace game {
namespace {

constexpr float kCentimetresPerInch = 2.54f;
constexpr float kAssumedDotsPerInch = 160;
constexpr float kSamePointTolerance = 1e-5f;

// A screen that reports no density is taken as 160 dots per inch, which gives about 63 pixels per
// centimetre.
float PixelsPerCentimetre() {
  const float dotsPerInch = Input::GetScreen().dotsPerInch;
  return (dotsPerInch > 0 ? dotsPerInch : kAssumedDotsPerInch) / kCentimetresPerInch;
}

Ray RayThrough(Vec3 point) { return Camera::Main() ? Camera::Main()->ScreenPointToRay(point) : Ray{}; }

}  // namespace

REGISTER_COMPONENT(TouchHandler);

bool TouchHandler::IsPointerOverUI() { return Ui::IsPointerOver(); }

void TouchHandler::ListenTouch() { Listen(false); }

void TouchHandler::ListenMouse() { Listen(true); }

void TouchHandler::HandleTouchDown(Vec3 point) {
  drag = false;
  const TouchData data{
      .touchPoint = point, .deltaTranslation = (point - touchMove) * sensitive, .ray = RayThrough(point)};
  if (!freeTouch && !HitsTarget(data.ray)) return;
  isTouched = true;
  touchDown = touchMove = point;
  onTouchBegan(data);
}

void TouchHandler::HandleTouchMoved(Vec3 point) {
  // A finger resting on the press point is not a drag. ListenMouse passes on stationary frames
  // too, so without this test a still hold would never end in a click.
  if (glm::distance(point, touchDown) < kSamePointTolerance) return;
  drag = true;
  // The exchange stores the new point and yields the old one. A move from x 10 to x 14 at a
  // sensitivity of 0.5 reports 2, while the centimetres come from the unscaled 4 pixels.
  const Vec3 move = point - std::exchange(touchMove, point);
  onTouchMoved({point, move * sensitive, glm::length(move) / PixelsPerCentimetre(), RayThrough(point)});
}

void TouchHandler::HandleTouchEnded(Vec3 point) {
  const TouchData data{.touchPoint = point, .ray = RayThrough(point)};
  onTouchEnded(data);
  isTouched = false;
  if (drag) return;
  onClick(data);
  for (const ActionCall& call : clickEvent) call();
}

void TouchHandler::Update() {
  if (!IsPointerOverUI()) ListenTouch();
}

void TouchHandler::Listen(bool restingCountsAsMove) {
  if (Input::Touches().empty()) return;
  const Touch touch = Input::Touches().front();
  const Vec3 point{touch.position, 0};
  const bool moves = touch.phase == TouchPhase::Moved || (restingCountsAsMove && touch.phase == TouchPhase::Stationary);
  if (touch.phase == TouchPhase::Began) {
    HandleTouchDown(point);
  } else if (isTouched && moves) {
    HandleTouchMoved(point);
  } else if (isTouched && touch.phase == TouchPhase::Ended) {
    HandleTouchEnded(point);
  }
}

// The ray tests only the layer of the wanted node, so objects on other layers cannot block a
// press.
bool TouchHandler::HitsTarget(const Ray& ray) const {
  const Node& wanted = target ? *target : GetNode();
  const std::optional<RaycastHit> hit = Physics::Raycast(ray.origin, ray.direction, LayerMask::Only(wanted.layer));
  return hit && &hit->collider->GetNode() == &wanted;
}

}  // namespace game
