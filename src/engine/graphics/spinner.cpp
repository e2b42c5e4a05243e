#include "engine/graphics/spinner.h"

#include "engine/core/time.h"
#include "engine/scene/registry.h"

namespace engine {

REGISTER_COMPONENT(Spinner);

void Spinner::Update() {
  Node& self = GetNode();
  if (turn != kZero) self.SetLocalRotation(glm::normalize(self.LocalRotation() * FromEuler(turn * Time::Delta())));
  if (bob == kZero || period <= 0) return;
  const float before = std::sin(phase);
  phase = Repeat(phase + 2 * kPi * Time::Delta() / period, 2 * kPi);
  self.SetLocalPosition(self.LocalPosition() + bob * (std::sin(phase) - before));
}

}  // namespace engine
