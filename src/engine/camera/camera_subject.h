#pragma once

#include <array>
#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

// A box that virtual cameras keep in the picture while it is running. It moves with its node, but does not turn.
class CameraSubject : public Component {
 public:
  FIELDS(group, center, size)

  [[nodiscard]] std::array<Vec3, 8> Corners() const;

  std::string group;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Vec3 center{};
  Vec3 size = kOne;
};

}  // namespace engine
