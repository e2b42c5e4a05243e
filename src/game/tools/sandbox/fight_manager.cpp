/*
 * Moves two fighters by keyboard and keeps their bodies apart. In each frame a fighter on the
 * ground is steered anew, one in the air keeps the speed of its take-off, and both are then
 * advanced. KeepApart comes last, since it needs both new positions, and its colour shows on the
 * optional debug line. The animator's ground flag doubles as the fighter's state: Jump clears it
 * and Land sets it.
 */
#include "game/tools/sandbox/fight_manager.h"

#include "engine/animation/animator.h"
#include "engine/content/unset_reference.h"
#include "engine/graphics/renderers/ribbons.h"
#include "engine/scene/registry.h"

namespace game::sandbox {
namespace {

constexpr int kMoveForward = Animator::IdOf("Move_Forward");
constexpr int kMoveBack = Animator::IdOf("Move_Back");
constexpr int kMoveLeft = Animator::IdOf("Move_Left");
constexpr int kMoveRight = Animator::IdOf("Move_Right");
constexpr int kOnGround = Animator::IdOf("OnGround");

constexpr float kWalkSpeed = 3;
constexpr float kTurnSpeed = 920;
// The cosine of the widest angle to the other fighter at which one still walks on.
constexpr float kAimedEnough = 0.95f;
constexpr float kLeastJumpSpeed = 0.1f;
constexpr float kWeakestGravity = -0.01f;
// One that is this much higher passes over the other.
constexpr float kBodyHeight = 2;
constexpr float kTouchingGap = 1e-6f;
constexpr float kNudge = 0.001f;

constexpr Color kOverheadColor{0, 1, 0};
constexpr Color kApartColor{1, 1, 0};
constexpr Color kTouchingColor{1, 0, 1};
constexpr Color kPushedColor{1, 0, 0};

Vec3 Horizontal(Vec3 vector) { return {vector.x, 0, vector.z}; }

void Shift(Node& node, Vec3 offset) { node.SetPosition(node.Position() + offset); }

// 1, -1 or 0; the first key wins when both are held.
float KeyAxis(Key positive, Key negative) {
  if (Input::IsHeld(positive)) return 1;
  return Input::IsHeld(negative) ? -1 : 0;
}

void ShowWalk(Animator& anim, Vec3 direction) {
  // The directions are the fighter's own: z is forward and x is to its right.
  anim.SetBool(kMoveForward, direction.z > 0);
  anim.SetBool(kMoveBack, direction.z < 0);
  anim.SetBool(kMoveLeft, direction.x < 0);
  anim.SetBool(kMoveRight, direction.x > 0);
}

void TurnTowards(FighterBehaviour& fighter, Vec3 point) {
  Node& node = fighter.GetNode();
  const Vec3 direction = Normalized(Horizontal(point - node.Position()));
  // 0.95 is about 18 degrees. A fighter facing further away turns on the spot or sidesteps, but
  // does not walk forward or back. Steer must have set the speed before this.
  if (glm::dot(node.Forward(), direction) < kAimedEnough) fighter.localSpeed.z = 0;

  const float heading = node.Euler().y;
  const float fullTurn = DeltaAngle(heading, ToEuler(LookRotation(direction)).y);
  const float mostTurn = kTurnSpeed * Time::Delta();
  // The limit is 920 degrees a second, about 15 in a frame at 60 frames a second. Clamping both
  // ways also stops the turn exactly at its goal.
  node.SetEuler({0, heading + std::clamp(fullTurn, -mostTurn, mostTurn), 0});
}

void Land(FighterBehaviour& fighter) {
  // Gravity goes too, or Advance would keep pulling down a fighter that stands.
  fighter.localSpeed.y = fighter.gravity = 0;
  fighter.GetNode().SetPosition(Horizontal(fighter.GetNode().Position()));
  fighter.anim->SetBool(kOnGround, true);
}

void Advance(FighterBehaviour& fighter) {
  Node& node = fighter.GetNode();
  // The speed is in the fighter's own axes, so the rotation turns it into a world direction.
  Shift(node, node.Rotation() * fighter.localSpeed * Time::Delta());
  fighter.localSpeed.y += fighter.gravity * Time::Delta();
}

}  // namespace

REGISTER_COMPONENT(FighterBehaviour);
REGISTER_COMPONENT(FightManager);

void FightManager::AfterRead(const Reader& in) const { UnsetReference::Refuse(*this, in, {"debugLine"}); }

void FighterBehaviour::OnCreate() {
  if (!anim) anim = GetNode().Get<Animator>();
  // Without this the fighter would count as airborne, and Update would not steer it.
  anim->SetBool(kOnGround, true);
}

void FightManager::OnCreate() {
  // A jump must rise and then fall, or the fighter would never pass below zero and land. A
  // positive gravity setting therefore becomes -0.01.
  jumpSpeed = std::max(jumpSpeed, kLeastJumpSpeed);
  gravity = std::min(gravity, kWeakestGravity);
}

void FightManager::Update() {
  for (const int i : {0, 1}) {
    FighterBehaviour& fighter = *fighters[i];
    if (fighter.anim->GetBool(kOnGround)) {
      // The second fighter is steered after the first has moved, so it aims at the new position.
      Steer(fighter, *fighters[1 - i]);
    } else if (fighter.GetNode().Position().y < 0) {
      Land(fighter);
    }
    Advance(fighter);
  }

  Node& first = fighters[0]->GetNode();
  Node& second = fighters[1]->GetNode();
  const Color finding = KeepApart(first, second);
  if (!debugLine) return;
  debugLine->points = {first.Position(), second.Position()};
  debugLine->color = finding;
}

void FightManager::Steer(FighterBehaviour& fighter, const FighterBehaviour& other) const {
  const bool facesRight = glm::dot(fighter.GetNode().Forward(), cameraTransform->Right()) > 0;
  const Vec3 keys{-KeyAxis(fighter.inputKeyUp, fighter.inputKeyDown), 0,
                  KeyAxis(fighter.inputKeyRight, fighter.inputKeyLeft)};
  // Mirrored by facing, so that a key keeps its direction on the screen: for a fighter facing
  // left, the right key gives z = -1, a step backwards.
  const Vec3 direction = facesRight ? keys : -keys;
  // Replaces the old speed, so a fighter stops as soon as the keys are released.
  fighter.localSpeed = direction * kWalkSpeed;
  ShowWalk(*fighter.anim, direction);

  if (Input::IsHeld(fighter.inputKeyJump)) {
    Jump(fighter);
  } else if (direction != kZero) {
    TurnTowards(fighter, other.GetNode().Position());
  }
}

void FightManager::Jump(FighterBehaviour& fighter) const {
  // Doubles the walking speed from 3 to 6 for the flight. It must come before the next line, or
  // the jump speed would double as well.
  fighter.localSpeed *= 2;
  fighter.localSpeed.y = jumpSpeed;
  fighter.gravity = gravity;
  fighter.anim->SetBool(kOnGround, false);
  ShowWalk(*fighter.anim, kZero);
}

Color FightManager::KeepApart(Node& first, Node& second) const {
  const Vec3 offset = first.Position() - second.Position();
  if (std::abs(offset.y) >= kBodyHeight) return kOverheadColor;

  const float gap = glm::length(Horizontal(offset)) - minDist;
  if (std::abs(gap) < kTouchingGap) {
    // Moves the first fighter back a little, so that the gap does not hover around zero.
    Shift(first, first.Forward() * -kNudge);
    return kTouchingColor;
  }
  if (gap > 0) return kApartColor;
  // The gap is negative here, so the push points from the second fighter to the first. It is
  // worked out once, before either moves, and both move equally far.
  const Vec3 push = Horizontal(offset) * -gap / 2.0f;
  Shift(first, push);
  Shift(second, -push);
  return kPushedColor;
}

}  // namespace game::sandbox
