#pragma once

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

class View;

// Which way something flat is turned: to the camera, face up, with its node, or (particles) along its flight.
ENUM(Facing, Camera, Ground, Local, Velocity);

// A component that cameras see while it is running. An override of `OnEnable` or `OnDisable` must call the one here.
class Renderer : public Component {
 public:
  // Has the running renderers on `layers` draw themselves, by `order` and then from the back.
  static void DrawAll(View& view, LayerMask layers);

  // Must change nothing that the game can observe: a run may draw any number of times, or never.
  virtual void Draw(View& view) = 0;

  int order = 0;
  FIELDS(order)

 protected:
  void OnEnable() override;
  void OnDisable() override;

  // The rotation of a picture in the xy plane that faces as told.
  [[nodiscard]] Quat FacingRotation(Facing facing, const View& view) const;
  // Makes the node's place and scale, turned as told, the space of the view's next effects.
  void BeginFlat(View& view, Facing facing, bool onTop) const;
};

}  // namespace engine
