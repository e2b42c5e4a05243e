#pragma once

#include "engine/graphics/camera.h"
#include "engine/scene/action_call.h"
#include "game/prelude.h"

namespace game {

// Turns the first finger into press, move, release and click notices for one object of the arena. It reads nothing
// while the finger is over the interface.
class TouchHandler final : public Component {
 public:
  struct TouchData {
    // In pixels.
    Vec3 touchPoint{0};
    // The move since the last recorded point, times `sensitive`.
    Vec3 deltaTranslation{0};
    float deltaCM = 0;
    Ray ray;
  };
  using TouchEvent = Event<const TouchData&>;

  FIELDS(freeTouch, sensitive, target, clickEvent)

  [[nodiscard]] static bool IsPointerOverUI();
  void ListenTouch();
  // Reads the same finger as a mouse button, which reports a move in every frame that it is held.
  void ListenMouse();
  void HandleTouchDown(Vec3 point);
  void HandleTouchMoved(Vec3 point);
  void HandleTouchEnded(Vec3 point);

  // The main camera as it was when the handler started.
  [[nodiscard]] Camera* GetCamera() const { return camera; }

  TouchEvent onTouchBegan;
  TouchEvent onTouchMoved;
  TouchEvent onTouchEnded;
  TouchEvent onClick;
  // The finger has moved since the press, so its release is no click.
  bool drag = false;

 private:
  void OnStart() override { camera = Camera::Main(); }
  void Update() override;
  void Listen(bool restingCountsAsMove);
  [[nodiscard]] bool HitsTarget(const Ray& ray) const;

  // Every press counts, not only one on the target.
  bool freeTouch = false;
  float sensitive = 0.5f;
  // Its own node when not set.
  Ref<Node> target;
  std::vector<ActionCall> clickEvent;

  Ref<Camera> camera;
  bool isTouched = false;
  Vec3 touchDown{0};
  Vec3 touchMove{0};
};

}  // namespace game
