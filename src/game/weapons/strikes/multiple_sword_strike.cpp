/*
 * Throws a copy of a sword and answers its hit with a ring of conjured swords. Move launches the
 * copy; its hit reaches OnSwordHit, which calls Run for the ring and schedules FlyBack, and
 * HandBack then tells the caller. Strike starts the swords one by one, and each then steps through
 * Pulse, Dash and Burst on its own timers. The pending stage is held in `tween` for a ring sword
 * and in `homeward` for the return, so killing that handle stops the chain.
 */
#include "game/weapons/strikes/multiple_sword_strike.h"

#include "engine/content/unset_reference.h"
#include "engine/graphics/renderers/mesh_renderer.h"
#include "engine/scene/registry.h"
#include "game/combat/fighter/player_controller.h"
#include "game/combat/game_event.h"
#include "game/weapons/effects/pooled_effects.h"

namespace game {
namespace {

const Vec3 kThrownEuler{-35, -90, 90};
constexpr float kSpinSpeed = 1500;
constexpr float kReturnDelay = 0.2f;
constexpr float kReturnTime = 0.5f;

constexpr float kRingRadius = 2;
constexpr float kLaunchInterval = 0.02f;
constexpr float kAppearTime = 0.25f;
constexpr float kPulseTime = 0.4f;
constexpr int kPulseVibrato = 10;
constexpr float kPulseElasticity = 0.5f;
constexpr float kHoverTime = 0.6f;
constexpr float kDashTime = 0.2f;

// Scales the point to the ring's radius, then folds it into the upper half: (0, -2, 0) becomes (0,
// 2, 0).
Vec3 RandomPointOverhead() {
  const Vec3 point = Normalized(Random::InsideUnitSphere()) * kRingRadius;
  return {point.x, std::abs(point.y), point.z};
}

}  // namespace

REGISTER_COMPONENT(SingleSwordStrike);
REGISTER_COMPONENT(MultipleSwordStrike);

void MultipleSwordStrike::AfterRead(const Reader& in) const { UnsetReference::Refuse(*this, in); }

void SingleSwordStrike::AfterRead(const Reader& in) const { UnsetReference::Refuse(*this, in); }

// Starts the chain of timed stages. The sword shows after 0.25 s, dashes 0.6 s later and bursts
// after a dash of 0.2 s, about 1.05 s in all.
void SingleSwordStrike::MoveSword(Node& target, const BulletInfo& bulletInfo, const MeshHandle& swordMesh, Vec3 scale,
                                  bool isPlaySound) {
  Restart();
  mesh->mesh = swordMesh;
  mainSword->SetLocalScale(scale);
  GetNode().LookAt(target.Position());
  effectAppear->SetActive(true);

  aim = &target;
  flight = bulletInfo;
  tween = DelayedCall(kAppearTime, {this, [this, isPlaySound] { Pulse(isPlaySound); }});
}

void SingleSwordStrike::Restart() {
  tween.Kill();
  // The punch scale from Pulse is not held in `tween`, so it has to be stopped through the node.
  KillTweens(mainSword);
  for (Node* part : {mainSword, effectAppear, explosion}) part->SetActive(false);
  mainSword->SetLocalPosition(kZero);
}

void SingleSwordStrike::OnDisable() { tween.Kill(); }

void SingleSwordStrike::Pulse(bool isPlaySound) {
  mainSword->SetActive(true);
  TweenPunchScale(*mainSword, kOne, kPulseTime, kPulseVibrato, kPulseElasticity);
  tween = DelayedCall(kHoverTime, {this, [this, isPlaySound] { Dash(isPlaySound); }});
}

void SingleSwordStrike::Dash(bool isPlaySound) {
  if (!aim) return Restart();
  // Armed only now: a sword that appears inside a large fighter would end the duel before the ring has moved.
  auto* bullet = mainSword->Get<Bullet>();
  bullet->FireDoNothing(flight);
  // The target may be the fighter's hit point, so the fighter is looked for among its parents.
  bullet->SetIntendedFighter(aim->GetInParents<PlayerController>());
  if (isPlaySound) GameEvent::OnAttackTriggerSound(SoundEvent::DualSword_VanKiemQuyTong);
  const auto burst = [this, isPlaySound] { Burst(isPlaySound); };
  // The end point is read once, so a target that moves during the dash is not followed.
  tween = TweenMove(*mainSword, aim->Position(), kDashTime).SetEase(Ease::OutCubic).OnComplete({this, burst});
}

void SingleSwordStrike::Burst(bool isPlaySound) {
  if (isPlaySound) GameEvent::OnPlayOnShotSound(SoundEvent::DualSword_SwordAppear);
  mainSword->Get<Bullet>()->LandIfMissed();
  mainSword->SetActive(false);
  ShowAt(explosion, mainSword->Position());
}

void MultipleSwordStrike::Move(Vec3 position, Vec3 euler, Vec3 scale, PlayerController& target, const MeshHandle& mesh,
                               Callback<> callback) {
  onBack = std::move(callback);
  meshFilter->mesh = mesh;
  GetNode().SetPosition(target.hitPoint->Position());
  explosionSingleSword->SetActive(false);
  for (const Ref<SingleSwordStrike>& sword : swords) sword->Restart();

  singleSword->SetEuler(euler);
  singleSword->SetLocalScale(scale);
  ShowAt(singleSword, position);
  singleSwordChild->SetLocalPosition(kZero);
  ShowThrownSword();
  isEnd = false;

  auto* bullet = singleSwordChild->Get<Bullet>();
  const auto hit = [this, fighter = Ref(&target)] { OnSwordHit(*fighter); };
  bullet->FireToTarget(*target.hitPoint,
                       {.tagCollide = target.GetNode().tag, .isContinueFly = true, .isFinishHit = true},
                       {&target, hit});
  bullet->SetIntendedFighter(&target);
}

void MultipleSwordStrike::Run(Node& target, const std::string& tag) {
  GameEvent::OnAttackTriggerSound(SoundEvent::DualSword_SwordAppear);
  for (const Ref<SingleSwordStrike>& sword : swords) {
    Node& node = sword->GetNode();
    node.SetActive(true);
    node.SetLocalPosition(RandomPointOverhead());
    node.SetEuler({node.Euler().x, node.Euler().y, Random::Range(0, 180)});
  }
  // A launch loop left from an earlier Run would start the same swords a second time.
  StopAllRoutines();
  StartRoutine(Strike(&target, tag));
}

// Sword i starts about i times 0.02 s after the first, so the sixth starts 0.1 s later. Just the
// first is told to play sounds, which gives the ring one set of them.
Routine MultipleSwordStrike::Strike(Ref<Node> target, std::string tag) {
  const BulletInfo bulletInfo{.tagCollide = tag, .isFinishHit = true};
  for (std::size_t i = 0; i < swords.size() && target; ++i) {
    swords[i]->MoveSword(*target, bulletInfo, meshFilter->mesh, singleSword->LocalScale(), i == 0);
    co_await Seconds(kLaunchInterval);
  }
}

void MultipleSwordStrike::Update() {
  if (isEnd) return;
  // At 60 frames a second this adds 25 degrees a frame.
  singleSwordChild->SetLocalRotation(singleSwordChild->LocalRotation() * AngleAxis(kSpinSpeed * Time::Delta(), kUp));
}

void MultipleSwordStrike::OnDisable() { HandBack(); }

void MultipleSwordStrike::ShowThrownSword() {
  singleSwordChild->SetLocalEuler(kThrownEuler);
  singleSwordChild->SetActive(true);
}

void MultipleSwordStrike::OnSwordHit(PlayerController& target) {
  // FlyBack leaves this true, so the sword returns without spinning.
  isEnd = true;
  explosionSingleSword->SetActive(true);
  singleSwordChild->SetActive(false);
  Run(*target.hitPoint, target.GetNode().tag);
  homeward = DelayedCall(kReturnDelay, {this, &MultipleSwordStrike::FlyBack});
}

void MultipleSwordStrike::FlyBack() {
  ShowThrownSword();
  const auto arrive = [this] {
    singleSwordChild->SetActive(false);
    HandBack();
  };
  homeward = TweenMove(*singleSwordChild, singleSword->Position(), kReturnTime).OnComplete({this, arrive});
}

// Runs on arrival and when the node is disabled. `onBack` is emptied before it is called, so a
// second pass cannot repeat the same answer to the caller.
void MultipleSwordStrike::HandBack() {
  homeward.Kill();
  std::exchange(onBack, nullptr)();
}

}  // namespace game
