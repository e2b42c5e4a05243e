#pragma once

#include "engine/camera/virtual_camera.h"

namespace engine {

// Moves the camera on its node to the live `VirtualCamera`, blending in game time from wherever it was. It cuts to the
// first one after being enabled, and holds still while none is live.
class CameraBrain : public Component {
 public:
  [[nodiscard]] bool HasArrivedAt(const VirtualCamera& camera) const { return live == &camera && blendLeft <= 0; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void Advance();

  Ref<VirtualCamera> live;
  bool cutsNext = true;
  float blendLeft = 0;
  Shot blendStart;
  // The live camera's own shot, and what is shown of it; neither has noise.
  Shot damped;
  Shot shown;
};

}  // namespace engine
