/*
 * Moves a projectile by impulses or tweens and passes its hit to a fighter. Each flight call goes
 * through Arm, which wipes the last flight's state and sets isSetUpDone; without that flag touches
 * and physics steps are ignored, and hiding clears it. OnTriggerStay then picks a handler by the
 * kind of flight, while PhysicsUpdate gives the pushes and watches the time. A landed hit sets
 * hasLanded, which stops LandIfMissed from landing another. SetIntendedFighter must follow the
 * flight call, since Arm forgets the fighter.
 */
#include "game/weapons/projectiles/bullet.h"

#include "engine/content/unset_reference.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/registry.h"
#include "game/combat/fighter/player_controller.h"
#include "game/weapons/effects/particle_controller.h"
#include "game/weapons/effects/pooled_effects.h"
#include "game/weapons/projectiles/shield_controller.h"

namespace game {
namespace {

constexpr std::string_view kShieldTag = "Shield";
constexpr std::string_view kGroundTag = "Ground";

constexpr float kFlightTime = 0.8f;
constexpr float kTargetFlightTime = 0.3f;
constexpr float kTargetLift = 0.3f;
// How long it looks for its fighter at the destination.
constexpr float kArrivalTime = 0.05f;

constexpr float kBoomerangBend = 3;
constexpr float kBoomerangHalfSpinTime = 0.05f;

constexpr float kArrowBounce = 4;
constexpr float kArrowTumble = 10;

}  // namespace

REGISTER_COMPONENT(Bullet);

void Bullet::AfterRead(const Reader& in) const {
  UnsetReference::Refuse(*this, in);
  in.Require(colider->isTrigger, "needs a trigger");
  in.Require(rigid->mass == 1 && !rigid->useGravity, "the impulses are made for mass 1 and no gravity");
}

void Bullet::Fire(const BulletInfo& bulletInfo, Callback<> callback, PlayerController* fallBackTarget,
                  bool isHarmless) {
  StartFlight(bulletInfo, bulletInfo.isUsePhysic, std::move(callback));
  colider->SetEnabled(true);
  // Set after StartFlight, because Arm clears both the target and the harmless flag.
  target = fallBackTarget;
  isIgnoreHandleCollide = isHarmless;
}

void Bullet::FireToTarget(const Node& destination, const BulletInfo& bulletInfo, Callback<> callback) {
  StartFlight(bulletInfo, false, std::move(callback));
  // Off on the way, so that it touches nothing before Arrive switches it on again.
  colider->SetEnabled(false);
  tweenMove.Kill();
  tweenMove = TweenMove(GetNode(), destination.Position() + kUp * kTargetLift, kTargetFlightTime)
                  .OnPhysicsStep()
                  .OnComplete({this, &Bullet::Arrive});
}

void Bullet::FireBoomerang(const BulletInfo& bulletInfo, Vec3 startPos, Vec3 targetPos, float time,
                           bool /*forwardMovement*/, Callback<> returnCallback, Callback<> hitCallback) {
  // Arm takes this flag from the record, but a boomerang keeps the one it had, so it is saved here
  // and put back.
  const bool wasFinishHit = isFinishHit;
  StartFlight(bulletInfo, false, std::move(hitCallback));
  isFinishHit = wasFinishHit;
  isBoomerangReturn = bulletInfo.isBoomerangReturn;
  colider->SetEnabled(true);

  // The way back bends to one side of the middle: on a level path of 10, the bend lies 5 along and
  // 3 aside.
  const Vec3 sideways = AngleAxis(90, kUp) * Normalized(targetPos - startPos);
  const Vec3 bend = (startPos + targetPos) * 0.5f + sideways * kBoomerangBend;
  const auto comeBack = [this, returnCallback] {
    // Ends the spin, which loops for ever. The hit must land before the node is hidden, because
    // hiding clears isSetUpDone and LandIfMissed would then do nothing.
    KillTweens(&GetNode());
    LandIfMissed();
    GetNode().SetActive(false);
    returnCallback();
  };
  GetNode().SetPosition(startPos);
  TweenPath(GetNode(), {targetPos, bend, startPos}, time)
      .SetEase(Ease::Linear)
      .OnPhysicsStep()
      .OnComplete({this, comeBack});
  // Half a turn in each loop, added to the last, so a full turn takes 0.1 seconds.
  TweenRotate(GetNode(), {0, 180, 0}, kBoomerangHalfSpinTime)
      .SetEase(Ease::InOutQuad)
      .SetLoops(Tween::kForever, LoopType::Incremental);
}

void Bullet::FireIgnorePhysic(const BulletInfo& bulletInfo, Callback<> returnCallback) {
  // Tweens left from an earlier flight would go on moving the node against the impulses.
  KillTweens(&GetNode());
  StartFlight(bulletInfo, true, std::move(returnCallback));
  // Set whatever the record says, so that the flight ends by time even though it has no target.
  isContinueFly = true;
  colider->SetEnabled(false);
}

void Bullet::FireDoNothing(const BulletInfo& bulletInfo) { Arm(bulletInfo, false); }

void Bullet::ResetAll() {
  if (rigid) rigid->Stop();
  tweenMove.Kill();
  callbackHitted = nullptr;
  intended = nullptr;
}

void Bullet::SetIntendedFighter(PlayerController* fighter) { intended = fighter; }

void Bullet::LandIfMissed() {
  if (isSetUpDone && intended && !hasLanded) LandWithoutTouch(*intended);
}

Vec3 Bullet::RandomNormal() {
  // One draw picks the case: 10 gives right, 30 left, 60 a random slant and 80 the fixed one.
  const int draw = Random::Range(0, 100);
  if (draw < 25) return kRight;
  if (draw < 50) return -kRight;
  if (draw >= 75) return {-0.5f, 0.5f, -0.5f};
  const float x = Random::Range(-0.5f, 0.0f);
  return {x, Random::Range(0.0f, 0.5f), 0};
}

void Bullet::Reflect() {
  if (bulletType == BulletType::Arrow) {
    rigid->AddAngularImpulse(GetNode().Up() * speed * kArrowTumble);
  } else {
    rigid->AddImpulse(direction * speed);
  }
}

void Bullet::OnTriggerStay(Collider& other) {
  if (!isSetUpDone) return;
  // Tested before the kind of flight, so a decoy's touch never reaches Land.
  if (isIgnoreCollide) {
    TouchAsDecoy(other);
  } else if (isUsePhysic) {
    TouchInFlight(other);
  } else if (other.GetNode().tag == tagName) {
    TouchWhileMoved(other.GetNode().Get<PlayerController>());
  }
}

void Bullet::PhysicsUpdate() {
  // A flight with isBoomerangReturn ends in its own path's callback and needs no time-out here.
  if (!isSetUpDone || isBoomerangReturn) return;
  // RunsOutOf stands last in the second test, so the arrival time starts to count only at the
  // destination, and only while an intended fighter waits for a hit.
  if (isUsePhysic) {
    FlyByImpulse();
  } else if (hasArrived && intended && !hasLanded && RunsOutOf(kArrivalTime)) {
    LandIfMissed();
    if (!isFinishHit) GetNode().SetActive(false);
    callbackHitted();
  }
}

void Bullet::OnDisable() {
  // Disarms it however it came to be hidden, so a copy shown again does nothing until the next
  // flight call.
  isSetUpDone = false;
  tagName.clear();
}

void Bullet::Arm(const BulletInfo& bulletInfo, bool usesPhysics) {
  if (rigid) rigid->Stop();
  tagName = bulletInfo.tagCollide;
  isFinishHit = bulletInfo.isFinishHit;
  isUsePhysic = usesPhysics;
  target = intended = nullptr;
  isIgnoreHandleCollide = hasArrived = hasLanded = false;
  isSetUpDone = true;
}

void Bullet::StartFlight(const BulletInfo& bulletInfo, bool usesPhysics, Callback<> callback) {
  Arm(bulletInfo, usesPhysics);
  direction = bulletInfo.direction;
  speed = bulletInfo.speed;
  isContinueFly = bulletInfo.isContinueFly;
  isBoomerangReturn = isReflecting = false;
  timeReflect = 0;
  callbackHitted = std::move(callback);
}

void Bullet::Arrive() {
  if (!isSetUpDone) return;
  // Arriving lands no hit yet. That is left to a touch, now that the trigger comes on, or to the
  // time-out in PhysicsUpdate if a fighter was named.
  hasArrived = true;
  ShowImpact(GetNode().Position());
  colider->SetEnabled(true);
}

void Bullet::FlyByImpulse() {
  if (isReflecting) {
    Reflect();
    if (RunsOutOf(kFlightTime)) return EndFlight();
  } else {
    // Given at each step, so the pushes add up: at mass 1 and speed 2, three steps bring it to 6,
    // drag aside.
    rigid->AddImpulse(direction * speed);
  }

  if (isContinueFly) {
    if (!RunsOutOf(kFlightTime)) return;
    // Before EndFlight, since a hidden projectile is disarmed and could no longer land the hit.
    LandIfMissed();
    EndFlight();
  } else if (target && !isIgnoreCollide && RunsOutOf(kFlightTime)) {
    LandWithoutTouch(*target);
    EndFlight();
  }
}

bool Bullet::RunsOutOf(float seconds) {
  timeReflect += Time::Delta();
  // With steps of 0.02 and a limit of 0.05 the third call, at 0.06, is the first to give true.
  return timeReflect > seconds;
}

void Bullet::EndFlight() {
  // Hidden before the callback, which so finds the projectile already disarmed.
  GetNode().SetActive(false);
  callbackHitted();
}

void Bullet::TouchAsDecoy(const Collider& other) {
  const std::string& tag = other.GetNode().tag;
  const Vec3 position = GetNode().Position();
  if (tag == kGroundTag) {
    ShowImpact(other.ClosestPointOnBounds(position));
    // Only the trigger goes off; the timer in FlyByImpulse ends the flight later.
    if (isContinueFly) return colider->SetEnabled(false);
    EndFlight();
  } else if (tag == tagName) {
    ShowImpact(position);
    EndFlight();
  } else if (tag == kShieldTag) {
    Bounce();
    ShowImpact(position);
  }
}

void Bullet::TouchInFlight(const Collider& other) {
  const Node& touched = other.GetNode();
  if (touched.tag == kShieldTag) {
    Bounce();
    ShowImpact(GetNode().Position());
    // A block counts as a landing, so the intended fighter takes no hit when the time is up.
    hasLanded = true;
    if (auto* shield = touched.Get<ShieldController>()) shield->Active();
  } else if (touched.tag == tagName) {
    ShowImpact(GetNode().Position());
    // A harmless shot still hides and calls back, but hasLanded stays false.
    if (!isIgnoreHandleCollide) Land(touched.Get<PlayerController>());
    HideOrFlyOn(isContinueFly);
    callbackHitted();
  } else if (touched.tag == kGroundTag && target) {
    // Ground stops nothing here. It only brings the hit to the fallback fighter, and without one
    // it is ignored.
    LandWithoutTouch(*target);
  }
}

void Bullet::TouchWhileMoved(PlayerController* fighter) {
  Land(fighter);
  // A finishing hit leaves the projectile in view. Any other hides it, unless it is a boomerang,
  // which flies on without its trigger.
  if (!isFinishHit) HideOrFlyOn(isBoomerangReturn);
  callbackHitted();
}

void Bullet::Bounce() {
  // Off, so that the same shield is not touched again on the way out.
  colider->SetEnabled(false);
  isReflecting = true;
  direction = glm::reflect(GetNode().Forward(), RandomNormal());
  GetNode().SetForward(direction);
  if (!rigid) return;
  // The speed built up on the way in would otherwise work against the bounce.
  rigid->SetVelocity(kZero);
  // An arrow gets its whole push here, four times that of one step, because Reflect only makes it
  // tumble. Any other type is pushed by Reflect at each step.
  if (bulletType == BulletType::Arrow) rigid->AddImpulse(direction * speed * kArrowBounce);
}

void Bullet::Land(PlayerController* fighter) {
  // A touched node may carry the right tag but no PlayerController; then nothing counts as landed.
  if (!fighter) return;
  hasLanded = true;
  if (isFinishHit) {
    fighter->FinishRangeHitHandle(isIgnoreAnimDead);
  } else {
    fighter->HitHandleWithRangeCombo();
  }
}

void Bullet::LandWithoutTouch(PlayerController& fighter) {
  if (!hasLanded && fighter.HasQueuedHit()) Log::Info("{}: {}", kMissedLine, GetNode().name);
  Land(&fighter);
}

void Bullet::HideOrFlyOn(bool fliesOn) {
  if (fliesOn) {
    colider->SetEnabled(false);
  } else {
    GetNode().SetActive(false);
  }
}

// A shot that carries a colour hands it to its impact, so a variant's colour lasts to the hit. An impact pool is
// shared only by shots that do, or a copy would keep a colour that was meant for someone else.
void Bullet::ShowImpact(Vec3 position) const {
  // The copy comes hidden and is shown last, so its first particles already have the shot's
  // colour.
  Node* impact = TakeCopy(nameImpactPool);
  const ParticleController* shot = GetNode().Get<ParticleController>();
  ParticleController* spark = impact ? impact->Get<ParticleController>() : nullptr;
  if (const std::optional<Color> color = shot ? shot->MainColor() : std::nullopt; color && spark) {
    spark->ChangeColorParticle(*color);
  }
  ShowAt(impact, position);
}

std::vector<Vec3> LocalPositionsOf(const std::vector<Ref<Bullet>>& bullets) {
  std::vector<Vec3> positions;
  // Entry i belongs to bullets[i], so the list must keep its order until the positions are put
  // back.
  for (const Ref<Bullet>& bullet : bullets) positions.push_back(bullet->GetNode().LocalPosition());
  return positions;
}

}  // namespace game
