#pragma once

#include "game/framework/paths/movable_path.h"

namespace engine {
class RigidBody;
}

namespace game {

class RollingController;
class RotateController;

// Moves its node from point to point at a constant speed, through its rigid body if it has one, and turns or rolls it
// towards each next point.
class MovablePathHandler : public Component {
 public:
  FIELDS(speed, rollable, rotable, loop, startAtFirstPoint, OffsetY)

  // Starts over, on a copy of `newPath`. The callbacks may stop the travel or start another.
  void MoveWithPath(const MovablePath& newPath, Callback<> onEndPath = {}, Callback<> onEndNode = {});
  void Stop();
  // A tween at the same speed, apart from any path.
  void MoveTo(Vec3 position, Callback<> cb = {});
  // While manual, the node moves only when something else drives it.
  void SetManualUpdate(bool isManual) { SetEnabled(!isManual); }

  // True from `MoveWithPath` until `Stop`, also after the path's end.
  [[nodiscard]] bool Moving() const { return moving; }
  // Null while it stands still.
  [[nodiscard]] Point* Target() const { return target; }
  // The follower's own copy.
  [[nodiscard]] MovablePath& Path() { return path; }
  // Those of its node, or null.
  [[nodiscard]] game::RollingController* RollingController() const;
  [[nodiscard]] game::RotateController* RotateController() const;

  float speed = 6;
  bool rollable = false;
  // Ignored when `rollable`.
  bool rotable = false;
  bool loop = false;
  bool startAtFirstPoint = true;
  // Added to the next point's height when the heading towards it is computed.
  float OffsetY = 0;
  Callback<> OnEndPath;
  Callback<> OnEndNode;

 private:
  void Update() override;

  // True when this step reaches the target.
  bool StepTowardsTarget();
  void ChooseNextTarget();
  void AddHeadingController();
  void FaceTarget();
  void StandStill();
  // False when the callback has stopped this travel or begun another.
  bool Report(const Callback<>& callback);

  MovablePath path;
  Ref<Point> target;
  Ref<RigidBody> rigidBody;
  bool moving = false;
  int travelCount = 0;
};

}  // namespace game
