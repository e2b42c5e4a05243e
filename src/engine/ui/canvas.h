#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

// The root of a layer of the interface, which covers the screen. Its units are the world units of all below it, with
// the origin in the middle of the screen; that is why a canvas stands at the world's origin, unscaled.
class Canvas final : public Component {
 public:
  FIELDS(sortOrder)

  // What every screen shows at least; a wider or taller one shows more.
  static constexpr float kWidth = 1080;
  static constexpr float kHeight = 1920;

  [[nodiscard]] static Vec2 Size();
  [[nodiscard]] static Vec2 FromScreen(Vec2 pixel);
  [[nodiscard]] static Vec2 ToScreen(Vec2 point);

  // A higher one lies on top.
  int sortOrder = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
