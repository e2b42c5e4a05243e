#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

// Where the picture is taken from, and with what lens.
struct Shot {
  Vec3 position{};
  Quat rotation = kNoRotation;
  float fieldOfView = 40;
};

// A hand-held tremble: up to `amplitudeGain` degrees on each axis.
struct CameraNoise {
  FIELDS(amplitudeGain, frequencyGain)

  float amplitudeGain = 0;
  float frequencyGain = 1;
};

// A shot that the main camera's `CameraBrain` can take. The running one of the highest priority is live; among equals,
// the last shown. It stands as its node does, unless it follows, looks at or frames something.
class VirtualCamera : public Component {
 public:
  FIELDS(priority, fieldOfView, blendSeconds, follow, followOffset, lookAt, lookOffset, frames, window, damping, noise)

  // Null while none is running.
  [[nodiscard]] static VirtualCamera* Live();
  // True from the moment it is shown until the brain has arrived.
  [[nodiscard]] bool IsBlending() const;
  // The shot that it wants now, on a picture of that width over height, without damping or noise.
  [[nodiscard]] Shot Aim(float aspect) const;

  int priority = 0;
  float fieldOfView = 40;
  // How long the brain takes to come to it; 0 is a cut.
  float blendSeconds = 0.6f;
  Ref<Node> follow;
  Vec3 followOffset{};
  Ref<Node> lookAt;
  Vec3 lookOffset{};
  // Groups of `CameraSubject`. Keeping its direction, it moves as close as it can with all of them inside `window`.
  std::vector<std::string> frames;
  // Left, bottom, right and top, on a picture that runs from 0 to 1.
  Vec4 window{0, 0, 1, 1};
  // The seconds it takes to make up about two thirds of a lag.
  float damping = 0;
  CameraNoise noise;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
