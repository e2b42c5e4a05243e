#include "engine/graphics/spinner.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/registry.h"

namespace engine {

REGISTER_COMPONENT(Spinner);

void Spinner::OnCreate() {
  speed = axis;
  // Plain scenery draws nothing, so that adding some does not change a seeded run.
  if (axisPadding == kZero) return;
  for (int i = 0; i < 3; ++i) speed[i] += Random::Range(-axisPadding[i], axisPadding[i]);
}

void Spinner::Update() {
  Node& self = GetNode();
  if (speed != kZero) self.SetLocalRotation(glm::normalize(self.LocalRotation() * FromEuler(speed * Time::Delta())));
  if (bob == kZero || period <= 0) return;
  const float before = std::sin(phase);
  phase = Repeat(phase + 2 * kPi * Time::Delta() / period, 2 * kPi);
  self.SetLocalPosition(self.LocalPosition() + bob * (std::sin(phase) - before));
}

}  // namespace engine
