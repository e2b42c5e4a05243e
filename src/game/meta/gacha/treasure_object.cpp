/*
 * Drops a chest into the scene, opens it on the first ground contact and sends its key away.
 * FirstRun resets the pose and arms the fall, OnCollisionEnter disarms it and opens the lid, and a
 * delayed flight ends in DeliverKey, which announces the key count. Two nodes carry the key: the
 * outer one travels while the inner one swells and shakes, so these tweens don't write to the same
 * transform.
 */
#include "game/meta/gacha/treasure_object.h"

#include "engine/content/unset_reference.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/registry.h"
#include "game/combat/game_event.h"

namespace game {
namespace {

const Vec3 kDropTilt{0, 90, 20};
const Vec3 kOpenLid{-105, 0, 0};
constexpr float kOpenSeconds = 0.5f;

constexpr float kKeySwell = 2;
constexpr float kKeySwellSeconds = 0.4f;
constexpr float kKeySettleSeconds = 0.2f;
constexpr float kShakeDegrees = 90;
constexpr float kShakeSeconds = 0.5f;

const Vec3 kKeyFlight{-1.5f, 3, 0};
constexpr float kFlightDelay = 0.5f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kFlightSoundDelay = 0.2f;

}  // namespace

REGISTER_COMPONENT(TreasureObject);

void TreasureObject::AfterRead(const Reader& in) const { UnsetReference::Refuse(*this, in); }

void TreasureObject::OnCreate() { originalPosKeyObjectMove = keyObjMove->LocalPosition(); }

// The body stays kinematic until FirstRun releases it. Enabling the chest after FirstRun would
// hold it in the air again, so it must be enabled first.
void TreasureObject::OnEnable() { rigid->SetKinematic(true); }

// A level can be left while the key is on its way, which would end the next one.
void TreasureObject::OnDisable() {
  takeOff.Kill();
  KillTweens(keyObjMove);
  KillTweens(keyObjLocal);
}

void TreasureObject::FirstRun(Vec3 startPos, int keys) {
  amountKeyGacha = keys;
  GetNode().SetPosition(startPos);
  GetNode().SetLocalEuler(kDropTilt);
  cover->SetLocalRotation(kNoRotation);
  effectTreasure->SetActive(false);
  keyObjMove->SetLocalPosition(originalPosKeyObjectMove);
  keyObjMove->SetActive(true);

  rigid->SetKinematic(false);
  rigid->Stop();
  isFalling = true;
}

void TreasureObject::OnCollisionEnter(Collider& other) {
  // The chest lands on an edge and then on its floor; each opening would end the level once more.
  if (!isFalling || other.GetNode().tag != "Ground") return;
  isFalling = false;
  Open();
}

void TreasureObject::Open() {
  GameEvent::OnPlayOnShotSound(SoundEvent::ChestDrop);
  effectTreasure->SetActive(true);
  TweenLocalRotate(*cover, kOpenLid, kOpenSeconds);
  PresentKey();

  // The goal is fixed in world space at landing, with the model just put back at its parent's
  // origin. The flight leaves 0.5 s later and takes 0.5 s, so the key is delivered about a second
  // after landing.
  const Vec3 target = keyObjLocal->Position() + kKeyFlight;
  const auto fly = [this, target] {
    TweenMove(*keyObjMove, target, kFlightSeconds).OnComplete({this, &TreasureObject::DeliverKey});
  };
  takeOff = DelayedCall(kFlightDelay, {this, fly});
}

void TreasureObject::PresentKey() {
  keyObjLocal->SetLocalRotation(kNoRotation);
  keyObjLocal->SetLocalPosition(kZero);
  const auto settle = [this] { TweenScale(*keyObjLocal, 1, kKeySettleSeconds).SetEase(Ease::OutBack); };
  TweenScale(*keyObjLocal, kKeySwell, kKeySwellSeconds).OnComplete({this, settle});
  TweenPunchRotation(*keyObjLocal, Normalized(Random::InsideUnitSphere()) * kShakeDegrees, kShakeSeconds)
      .SetLoops(Tween::kForever);
}

void TreasureObject::DeliverKey() {
  DelayedCall(kFlightSoundDelay, {this, [] { GameEvent::OnPlayOnShotSound(SoundEvent::KeyFlight); }});
  GameEvent::OnChangeKeyGachaUI(amountKeyGacha, true);
  // The shake loops forever, so it has to be killed by hand.
  KillTweens(keyObjLocal);
  keyObjMove->SetActive(false);
}

}  // namespace game
