/*
 * Walks a fighter along x towards a stand-off node by its opponent, and holds or frees its root
 * motion. MoveToTargetWithTween picks the node, WalkTo tweens to it while the animator shows the
 * walk, and EndWalk raises the turn events before the caller's callback runs. isMoving is true
 * while the tween runs, and EndMove waits on it. Touching an obstacle during a hit sets
 * isOpenStopRM; until ReleaseEdgeHolds clears it, backward walks are refused and ContinueRM does
 * nothing.
 */
#include "game/combat/fighter/player_controller.h"

#include "engine/physics/rigid_body.h"
#include "game/combat/fighter/player_health.h"
#include "game/combat/game_event.h"

namespace game {
namespace {

// Units a second.
constexpr float kWalkSpeed = 2.72f;

}  // namespace

void PlayerController::MoveToTargetWithTween(bool isFirstMove, Callback<> callback) {
  const Node& destination = isHalfMove ? *enemy->halfPointOffsetObject : *enemy->offsetObject;
  WalkTo(destination.Position(), [this, isFirstMove, callback](bool hasWalked) {
    // When no walk took place, the root-motion hold stays as it was.
    if (hasWalked) StopRM();
    EndWalk(isFirstMove);
    callback();
  });
}

void PlayerController::EndWalk(bool isFirstMove) {
  if (!enemy->playerHealth->IsDead()) {
    MakeBodiesSolid();
    if (!isFirstMove) {
      GameEvent::OnEndTurn();
    } else if (direction == DirectionCharacter::RIGHT) {
      GameEvent::OnFirstMoveDone();
    }
  }
  if (!isFirstMove) return;
  for (PlayerController* fighter : BothFighters()) fighter->rigid->SetKinematic(false);
}

void PlayerController::WalkTo(Vec3 destination, std::function<void(bool hasWalked)> arrive) {
  // Ends an earlier walk first, so that two tweens never drive x at once.
  StopWalk();
  Node& self = GetNode();
  const float wayX = destination.x - self.Position().x;
  // RIGHT is the screen's right, which is -x. A fighter with its back to the arena's edge can only go forward.
  const bool isForward = wayX * static_cast<float>(ToInt(direction)) < 0;
  // Arrives before this call returns, so the caller's callback can run inside its own call.
  if (wayX == 0 || (isOpenStopRM && !isForward)) return arrive(false);

  const float heading = self.InverseTransformPoint(destination).z > 0 ? 1 : -1;
  const auto onArrival = [this, arrive = std::move(arrive)] {
    // Comes before arrive, which may start another walk that a later StopWalk would kill.
    StopWalk();
    arrive(true);
  };
  isMoving = true;
  // The time follows from the distance, so the pace is constant: 5.44 units take 2 s.
  moveTween = TweenMove(self, Axis::X, destination.x, std::abs(wayX) / kWalkSpeed)
                  .SetEase(Ease::Linear)
                  .OnStart({this, [this, heading] { ShowWalk(heading); }})
                  .OnComplete({this, onArrival});
}

void PlayerController::StopWalk() {
  std::exchange(moveTween, {}).Kill();
  ShowWalk(0);
  isMoving = false;
}

void PlayerController::ShowWalk(float heading) { MoveHandle({0, heading}); }

// The axes cross over: ShowWalk's heading arrives as dir.y and ends up in Horizontal. During an
// attack both are 0.
void PlayerController::MoveHandle(Vec2 dir) {
  playerDatabinding->SetVertical(isAttacking ? 0 : dir.x);
  playerDatabinding->SetHorizontal(isAttacking ? 0 : dir.y);
}

Routine PlayerController::EndMove(Callback<> callback) {
  co_await Until([this] { return !isMoving; });
  callback();
}

void PlayerController::ChangeMove(PlayerDatabinding::TypeMove typeMove) {
  if (playerDatabinding) playerDatabinding->ChangeMove(typeMove);
}

void PlayerController::StopRM() { HoldRootMotion(true); }

void PlayerController::ContinueRM() {
  if (!isOpenStopRM) HoldRootMotion(false);
}

void PlayerController::HoldRootMotion(bool isHeld) { playerDatabinding->StopRootMotion(isHeld); }

void PlayerController::HoldRootMotionWhenClose(bool isHeld) { playerDatabinding->ActiveCheckStopRM(isHeld); }

bool PlayerController::IsRM() const { return playerDatabinding && playerDatabinding->IsRM(); }

void PlayerController::OnCollisionStay(Collider& other) {
  // Contact is reported repeatedly, so the flag makes this act once. This fighter is held
  // outright, its opponent only while close.
  if (isOpenStopRM || !isHitting || other.GetNode().tag != "Obstacle") return;
  isOpenStopRM = true;
  HoldRootMotion(true);
  enemy->HoldRootMotionWhenClose(true);
}

void PlayerController::ReleaseEdgeHolds() {
  // Without an edge hold it returns, so a hold set by StopRM after a walk survives.
  if (!std::exchange(isOpenStopRM, false)) return;
  for (PlayerController* fighter : BothFighters()) {
    fighter->HoldRootMotion(false);
    fighter->HoldRootMotionWhenClose(false);
  }
}

void PlayerController::GrabActiveSkill(bool isActive) {
  rigid->SetKinematic(isActive);
  collide->isTrigger = isActive;
}

void PlayerController::MakeBodiesSolid() {
  for (PlayerController* fighter : BothFighters()) fighter->collide->isTrigger = false;
}

float PlayerController::DistanceToEnemy() const {
  return std::abs(enemy->GetNode().Position().x - GetNode().Position().x);
}

bool PlayerController::IsInOffsetXDistance() const { return DistanceToEnemy() <= std::abs(offsetDistance.x); }

}  // namespace game
