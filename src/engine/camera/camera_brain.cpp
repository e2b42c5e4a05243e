/*
 * Moves its node to follow the live virtual camera, easing over when another takes its place.
 * Advance runs in the cameras phase: it damps the aim, blends it with the shot held at the switch,
 * and adds the tremble last, so that the shake does not feed into later blends.
 */
#include "engine/camera/camera_brain.h"

#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/tween/ease.h"

namespace engine {
namespace {

Shot Mix(const Shot& from, const Shot& to, float t) {
  return {Lerp(from.position, to.position, t), glm::slerp(from.rotation, to.rotation, t),
          Lerp(from.fieldOfView, to.fieldOfView, t)};
}

// Two sines of unrelated periods on each axis wander without seeming to repeat.
Quat Tremble(const CameraNoise& noise) {
  const auto wander = [time = Time::Now() * noise.frequencyGain](double slow, double fast) {
    return static_cast<float>(0.6 * std::sin(time * slow) + 0.4 * std::sin(time * fast));
  };
  return FromEuler(noise.amplitudeGain * Vec3(wander(7.1, 19.3), wander(5.9, 16.7), wander(4.3, 13.1)));
}

}  // namespace

REGISTER_COMPONENT(CameraBrain);

void CameraBrain::OnCreate() { World::On(Phase::Cameras) += {this, &CameraBrain::Advance}; }

void CameraBrain::OnEnable() {
  live = nullptr;
  cutsNext = true;
}

void CameraBrain::Advance() {
  VirtualCamera* wanted = VirtualCamera::Live();
  if (!IsRunning() || !wanted) return;
  const Vec2 screen = Input::GetScreen().size;
  const Shot aim = wanted->Aim(screen.x / screen.y);

  if (wanted != live) {
    live = wanted;
    blendLeft = std::exchange(cutsNext, false) ? 0 : wanted->blendSeconds;
    // Starting from what is shown lets a switch during a blend carry on without a jump.
    blendStart = shown;
    damped = aim;
  }
  // The exponential makes the lag independent of frame rate: with a damping of 0.5, a frame of 0.1
  // seconds closes about 18% of the gap.
  damped = live->damping > 0 ? Mix(damped, aim, 1 - std::exp(-Time::Delta() / live->damping)) : aim;
  blendLeft -= Time::Delta();
  // The weight belongs to the old shot and falls from 1 to 0 as the time left runs out.
  shown = blendLeft > 0 ? Mix(damped, blendStart, Eased(Ease::InOutSine, blendLeft / live->blendSeconds)) : damped;

  GetNode().SetPosition(shown.position);
  GetNode().SetRotation(shown.rotation * Tremble(live->noise));
  if (auto* camera = GetNode().Get<Camera>()) camera->fieldOfView = shown.fieldOfView;
}

}  // namespace engine
