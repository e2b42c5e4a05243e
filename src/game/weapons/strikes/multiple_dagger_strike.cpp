/*
 * Launches a fan of daggers from a routine that Fire starts. OnCreate records where the daggers
 * sit, and Launch puts each one back there, so the same daggers serve every volley. Each flight
 * reports to SettleHit, which releases the last dagger from its intended fighter once a dagger has
 * landed.
 */
#include "game/weapons/strikes/multiple_dagger_strike.h"

#include "engine/scene/registry.h"
#include "game/combat/fighter/player_controller.h"
#include "game/weapons/projectiles/bullet.h"

namespace game {
namespace {

// This one goes straight for the hit point, whatever its angle.
constexpr std::size_t kAimedDagger = 2;
constexpr float kLaunchInterval = 0.025f;
constexpr float kDaggerSpeed = 1;

}  // namespace

REGISTER_COMPONENT(MultipleDaggerStrike);

void MultipleDaggerStrike::AfterRead(const Reader& in) const {
  if (angleRot.size() != daggers.size()) in.Fail("needs one angleRot for each dagger");
}

void MultipleDaggerStrike::Fire(const std::string& tag, PlayerController& target, Axis axis) {
  GetNode().LookAt(target.hitPoint->Position());
  // The earlier fan must end first, since both would launch the same daggers.
  fan.Stop();
  fan = StartRoutine(FireDagger(tag, &target, axis));
}

void MultipleDaggerStrike::OnCreate() { originalTransform = LocalPositionsOf(daggers); }

// Holds its own copy of the tag and a Ref to the fighter, because it resumes after Fire has
// returned. The fan ends early if the fighter is gone.
Routine MultipleDaggerStrike::FireDagger(std::string tag, Ref<PlayerController> target, Axis axis) {
  const Vec3 aim = GetNode().Euler();
  GetNode().SetEuler({aim.x, aim.y, axis == Axis::Vertical ? 90 : 0});
  for (std::size_t i = 0; i < daggers.size() && target; ++i) {
    Launch(i, tag, *target);
    co_await Seconds(kLaunchInterval);
  }
}

void MultipleDaggerStrike::Launch(std::size_t index, const std::string& tag, PlayerController& target) {
  Bullet& dagger = *daggers[index];
  Node& node = dagger.GetNode();
  node.SetLocalPosition(originalTransform[index]);
  node.SetForward(index == kAimedDagger ? target.hitPoint->Position() - node.Position()
                                        : AngleAxis(angleRot[index], kUp) * GetNode().Forward());
  node.SetActive(true);

  const BulletInfo flight{.direction = node.Forward(),
                          .speed = kDaggerSpeed,
                          .tagCollide = tag,
                          .isContinueFly = true,
                          .isUsePhysic = true};
  dagger.Fire(flight, {this, &MultipleDaggerStrike::SettleHit}, &target, false);
  if (index + 1 < daggers.size()) return;
  dagger.SetIntendedFighter(&target);
  // An early dagger may land before the last one leaves, which with five daggers is after about
  // 0.1 s, so the landings are checked again here.
  SettleHit();
}

void MultipleDaggerStrike::SettleHit() {
  if (std::ranges::any_of(daggers, &Bullet::HasLanded)) daggers.back()->SetIntendedFighter(nullptr);
}

}  // namespace game
