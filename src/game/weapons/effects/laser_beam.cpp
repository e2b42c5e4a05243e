/*
 * Animates a line between a fixed start and a moving tip, and counts a group of such beams to its
 * end. Firing resets the pose, then chains three stages through tween completions: swell, shoot
 * out, thin away. The caller's callback is handed from stage to stage and runs once the width
 * reaches zero.
 */
#include "game/weapons/effects/laser_beam.h"

#include "engine/content/unset_reference.h"
#include "engine/core/input.h"
#include "engine/graphics/renderers/ribbons.h"
#include "engine/scene/registry.h"

namespace game {
namespace {

constexpr float kFullWidth = 2;
constexpr float kFullScale = 0.3f;
constexpr float kSwellTime = 0.3f;
constexpr float kShootTime = 0.2f;
constexpr float kThinTime = 0.2f;
constexpr float kShrinkTime = 0.4f;
constexpr float kTipShrinkTime = 0.15f;

}  // namespace

REGISTER_COMPONENT(LaserBeam);
REGISTER_COMPONENT(CircleMagicLaser);

void LaserBeam::AfterRead(const Reader& in) const { UnsetReference::Refuse(*this, in); }

void LaserBeam::OnCreate() {
  endPoint->SetPosition(startPoint->Position());
  JoinEnds();
  GetNode().SetLocalScale(kZero);
}

void LaserBeam::Update() {
  if (Input::WasPressed(Key::Space)) Fire(nullptr);
}

void LaserBeam::Fire(Callback<> callback) {
  // The previous shot shrank the tip to zero and moved the scale and width, so all of them are
  // reset before the next one.
  endPoint->SetLocalScale(originalScaleEndPoint);
  endPoint->SetPosition(startPoint->Position());
  GetNode().SetLocalScale(originalScale);
  SetWidth(kFullWidth);
  JoinEnds();
  const auto shootOut = [this, callback] { ShootOut(callback); };
  TweenScale(GetNode(), kFullScale, kSwellTime).SetEase(Ease::InOutBack).OnComplete({this, shootOut});
}

void LaserBeam::ShootOut(Callback<> callback) {
  const auto follow = [this] {
    JoinEnds();
    ScrollTexture();
  };
  // The destination is read once, when the tip sets off; moving `desPoint` during the flight does
  // not bend the shot.
  TweenMove(*endPoint, desPoint->Position(), kShootTime)
      .SetEase(Ease::InCirc)
      .OnUpdate({this, follow})
      .OnComplete({this, [this, callback] { ThinAway(callback); }});
}

void LaserBeam::ThinAway(Callback<> callback) {
  // The three tweens run side by side. The width ends first of the two that hide the line, at 0.2
  // seconds against 0.4 for the scale, and it alone triggers the callback.
  TweenScale(GetNode(), 0, kShrinkTime);
  TweenScale(*endPoint, 0, kTipShrinkTime);
  const auto end = [this, callback] {
    endPoint->SetPosition(startPoint->Position());
    callback();
  };
  TweenValue(this, kFullWidth, 0.0f, kThinTime, [this](float width) { SetWidth(width); })
      .SetEase(Ease::Linear)
      .OnComplete({this, end});
}

void LaserBeam::SetWidth(float width) { beam->startWidth = beam->endWidth = width; }

void LaserBeam::JoinEnds() { beam->points = {startPoint->Position(), endPoint->Position()}; }

void LaserBeam::ScrollTexture() {
  // Repeats grow with the beam so the picture is not stretched: a length of 6 with a
  // `textureLengthScale` of 3 gives 2 repeats.
  beam->textureScale = {glm::distance(startPoint->Position(), endPoint->Position()) / textureLengthScale, 1};
  beam->textureOffset.x -= Time::Delta() * textureScrollSpeed;
}

void CircleMagicLaser::Fire() {
  // The count restarts before any beam is fired, because each beam adds to it when it ends.
  fireEndLifeCount = 0;
  for (const Ref<LaserBeam>& beam : laserBeams) beam->Fire({this, &CircleMagicLaser::EndLifeCycle});
}

void CircleMagicLaser::EndLifeCycle() {
  // Beams may finish in any order; with three of them, the third call hides the ring.
  if (++fireEndLifeCount >= std::ssize(laserBeams)) GetNode().SetActive(false);
}

}  // namespace game
