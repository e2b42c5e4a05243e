#pragma once

#include "engine/physics/collider.h"
#include "game/prelude.h"

namespace engine {
class RigidBody;
}

namespace game {

class PlayerController;

struct BulletInfo {
  Vec3 direction{};
  // The impulse of each physics step.
  float speed = 0;
  // The tag of the fighter to hit.
  std::string tagCollide{};
  // On a boomerang's path a hit does not hide it.
  bool isBoomerangReturn = false;
  // Flies on after a hit, until its time is up.
  bool isContinueFly = false;
  bool isFinishHit = false;
  bool isUsePhysic = false;
};

// Only the way it bounces off a shield differs.
ENUM(BulletType, Bullet, Arrow);

// A projectile. Its user places, aims and shows it and starts one kind of flight. It then lands the oldest ranged hit
// that is queued on the fighter it reaches, and ends by hiding, which disarms it.
class Bullet final : public Component, public ContactListener {
 public:
  using BulletType = game::BulletType;

  // What is logged when a hit lands without a touch.
  static constexpr std::string_view kMissedLine = "A projectile missed; its hit lands all the same";

  FIELDS(colider, rigid, nameImpactPool, bulletType)

  void AfterRead(const Reader& in) const;

  // Speeds up along the record's direction. Unless it flies on after hits, `fallBackTarget` takes the hit when the
  // time is up. With `isHarmless` a touch shows the impact and no more. It calls back at the hit and at each time-out.
  void Fire(const BulletInfo& bulletInfo, Callback<> callback, PlayerController* fallBackTarget, bool isHarmless);
  // Moves to just above where `destination` is now, and only there looks for its fighter.
  void FireToTarget(const Node& destination, const BulletInfo& bulletInfo, Callback<> callback);
  // Spins out to `targetPos` and curves back, in `time` seconds.
  void FireBoomerang(const BulletInfo& bulletInfo, Vec3 startPos, Vec3 targetPos, float time, bool forwardMovement,
                     Callback<> returnCallback, Callback<> hitCallback);
  // Flies until its time is up, touching nothing.
  void FireIgnorePhysic(const BulletInfo& bulletInfo, Callback<> returnCallback);
  // Arms it and leaves the moving to its user.
  void FireDoNothing(const BulletInfo& bulletInfo);
  // Stops it and forgets its callback.
  void ResetAll();

  // After a flight call: should the flight end with no hit landed, this fighter takes one then.
  void SetIntendedFighter(PlayerController* fighter);
  // Ends a flight that its user moves, in that same way.
  void LandIfMissed();
  [[nodiscard]] bool HasLanded() const { return hasLanded; }
  [[nodiscard]] const std::string& ImpactPoolName() const { return nameImpactPool; }

  // A decoy shows impacts and calls back, but never hits. Both flags outlast the flight.
  void SetIgnoreCollide(bool isDecoy) { isIgnoreCollide = isDecoy; }
  void SetIgnoreAnimDead(bool value) { isIgnoreAnimDead = value; }

  [[nodiscard]] static Vec3 RandomNormal();
  // One physics step's push after a bounce.
  void Reflect();

  void OnTriggerStay(Collider& other) override;

 private:
  void PhysicsUpdate() override;
  void OnDisable() override;

  void Arm(const BulletInfo& bulletInfo, bool usesPhysics);
  void StartFlight(const BulletInfo& bulletInfo, bool usesPhysics, Callback<> callback);
  void Arrive();
  void FlyByImpulse();
  // Adds a step to the one timer that all time-outs share.
  [[nodiscard]] bool RunsOutOf(float seconds);
  void EndFlight();

  void TouchAsDecoy(const Collider& other);
  void TouchInFlight(const Collider& other);
  void TouchWhileMoved(PlayerController* fighter);
  void Bounce();
  void Land(PlayerController* fighter);
  void LandWithoutTouch(PlayerController& fighter);
  void HideOrFlyOn(bool fliesOn);
  void ShowImpact(Vec3 position) const;

  Ref<Collider> colider;
  // Needed only for flights by impulse.
  Ref<RigidBody> rigid;
  std::string nameImpactPool;
  BulletType bulletType = BulletType::Bullet;

  bool isIgnoreCollide = false;
  bool isIgnoreAnimDead = false;

  Vec3 direction{};
  float speed = 0;
  std::string tagName;
  Ref<PlayerController> target;
  Ref<PlayerController> intended;
  Callback<> callbackHitted;
  Tween tweenMove;
  float timeReflect = 0;
  bool isSetUpDone = false;
  bool isUsePhysic = false;
  bool isContinueFly = false;
  bool isBoomerangReturn = false;
  bool isFinishHit = false;
  bool isIgnoreHandleCollide = false;
  bool isReflecting = false;
  bool hasArrived = false;
  bool hasLanded = false;
};

// Where a strike's projectiles rest, to put them back there before each launch.
[[nodiscard]] std::vector<Vec3> LocalPositionsOf(const std::vector<Ref<Bullet>>& bullets);

}  // namespace game
