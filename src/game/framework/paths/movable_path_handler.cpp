/*
 * Drives a node along its own copy of a path. Each update steps towards the target; an arrival is
 * reported, then the next target is chosen and faced. Both callbacks go through `Report`, since
 * they may stop or restart the travel, and the code after them must then leave the new state
 * alone.
 */
#include "game/framework/paths/movable_path_handler.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/registry.h"
#include "game/framework/helpers/vector_ext.h"
#include "game/framework/paths/heading_controllers.h"

namespace game {
namespace {

// A body moves in physics steps, not in frames, so it needs some room to be seen arriving. In squared units.
constexpr float kBodyReachTolerance = 0.01f;
// A rolling node travels along its x axis.
constexpr float kRollHeadingOffset = 90;

}  // namespace

REGISTER_COMPONENT(MovablePathHandler, ACTION(Stop));

void MovablePathHandler::MoveWithPath(const MovablePath& newPath, Callback<> onEndPath, Callback<> onEndNode) {
  AddHeadingController();
  rigidBody = GetNode().Get<RigidBody>();
  OnEndPath = std::move(onEndPath);
  OnEndNode = std::move(onEndNode);
  moving = true;
  ++travelCount;
  SetEnabled(true);

  path = newPath.Clone();
  // The handler's own setting replaces that of the path, whose `Inverse` still decides how a loop
  // goes on.
  path.Loop = loop;
  path.Reset();
  target = nullptr;
  // This also puts the cursor on the first point, so the first target is the second one.
  if (startAtFirstPoint) GetNode().SetPosition(path.NextPoint().GetPosition());
  ChooseNextTarget();
}

void MovablePathHandler::Stop() {
  moving = false;
  StandStill();
  if (auto* rolling = RollingController()) rolling->SetEnabled(false);
}

void MovablePathHandler::MoveTo(Vec3 position, Callback<> cb) {
  const float seconds = Vector3Ext::Distance(GetNode().Position(), position) / speed;
  TweenMove(GetNode(), position, seconds).SetEase(Ease::Linear).OnComplete(std::move(cb));
}

void MovablePathHandler::Update() {
  // Without elapsed time the step would be zero, which counts as an arrival below.
  if (!target || Time::Delta() <= 0) return;
  if (StepTowardsTarget() && Report(OnEndNode)) ChooseNextTarget();
}

bool MovablePathHandler::StepTowardsTarget() {
  const Vec3 way = target->GetNode().Position() - GetNode().Position();
  const Vec3 velocity = Normalized(way) * speed;
  const Vec3 step = velocity * Time::Delta();
  if (rigidBody) {
    rigidBody->SetVelocity(velocity);
    // At speed 6 and 0.02 seconds the step is 0.12, so the body arrives within about 0.16 units:
    // 0.0144 + 0.01 squared.
    return glm::dot(way, way) <= glm::dot(step, step) + kBodyReachTolerance;
  }
  GetNode().SetPosition(GetNode().Position() + step);
  // The whole step is taken even when it passes the target. A zero step, as at speed 0, also
  // counts as arriving.
  return glm::dot(way, way) <= glm::dot(step, step) || step == kZero;
}

void MovablePathHandler::ChooseNextTarget() {
  if (path.EndPath()) {
    // The callback may have set a new target already, so nothing is touched.
    if (!Report(OnEndPath)) return;
    if (target) GetNode().SetPosition(target->GetPosition());
    if (!path.Loop) return StandStill();
  }
  target = &path.NextPoint();
  FaceTarget();
}

// The qualified name is needed because this method hides the class of the same name.
RollingController* MovablePathHandler::RollingController() const { return GetNode().Get<game::RollingController>(); }

RotateController* MovablePathHandler::RotateController() const { return GetNode().Get<game::RotateController>(); }

void MovablePathHandler::AddHeadingController() {
  if (rollable && !RollingController()) GetNode().Add<game::RollingController>();
  if (!rollable && rotable && !RotateController()) GetNode().Add<game::RotateController>();
}

void MovablePathHandler::FaceTarget() {
  const float heading = HeadingOf(target->GetPosition() + kUp * OffsetY - GetNode().Position());
  if (auto* rolling = RollingController(); rollable && rolling) {
    // `Stop` disables it, so a new travel has to enable it again.
    rolling->SetEnabled(true);
    rolling->Inversing = path.Inversing;
    rolling->SetSpeed(speed);
    rolling->desiredRot = heading + kRollHeadingOffset;
  } else if (auto* rotating = RotateController(); rotable && rotating) {
    rotating->desiredRot = heading;
  }
}

void MovablePathHandler::StandStill() {
  target = nullptr;
  if (rigidBody) rigidBody->SetVelocity(kZero);
}

bool MovablePathHandler::Report(const Callback<>& callback) {
  // `moving` alone would miss a restart, which sets it to true again; the changed count reveals
  // it.
  const int travel = travelCount;
  callback();
  return moving && travel == travelCount;
}

}  // namespace game
