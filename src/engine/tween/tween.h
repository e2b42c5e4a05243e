// Tweens and delayed calls. Each has a target: it goes on while the target is hidden, dies with it, and can be killed
// through it. A tween reads its start value at its first step, after any delay, and replaces no other tween.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/tween/ease.h"

namespace engine {

class Node;
struct TweenState;

ENUM(LoopType, Restart, Yoyo, Incremental);

// Names a running tween. It is safe to use when empty and after the tween has ended.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  // `begin` runs at the first step. `apply` gets the eased progress, which passes 1 in incremental loops.
  static Tween Start(const Owner* target, float seconds, std::function<void()> begin, std::function<void(float)> apply);

  // `OutQuad` unless set.
  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  // Game time and frames unless set.
  Tween InRealTime(bool isRealTime = true) const;
  Tween OnPhysicsStep() const;
  Tween OnStart(Callback<> callback) const;
  Tween OnUpdate(Callback<> callback) const;
  Tween OnComplete(Callback<> callback) const;

  [[nodiscard]] bool IsActive() const;
  // A killed tween stays where it is and never completes.
  void Kill() const;
  // Jumps to the end and completes, unless it loops for ever.
  void Complete() const;

 private:
  friend class World;
  friend Tween DelayedCall(float seconds, Callback<> callback);
  static void AdvanceAll(bool isPhysicsStep);

  explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}
  template <class Change>
  Tween With(Change change) const;

  std::weak_ptr<TweenState> state;
};

// Kills the tweens whose target is exactly this node or component. Delayed calls are not among them.
void KillTweens(const Owner* target);

// In real time; add `.InRealTime(false)` for game time. It runs in a later frame, unless the callback's owner is gone.
Tween DelayedCall(float seconds, Callback<> callback);

// From what `get` gives at the first step to `end`.
template <class T, class Get, class Set>
Tween TweenTo(const Owner* target, Get get, Set set, T end, float seconds) {
  auto start = std::make_shared<T>();
  return Tween::Start(
      target, seconds, [start, get] { *start = get(); },
      [start, end, set](float t) { set(t == 1 ? end : LerpUnclamped(*start, end, t)); });
}

template <class T, class Set>
Tween TweenValue(const Owner* target, T start, T end, float seconds, Set set) {
  return TweenTo(
      target, [start] { return start; }, set, end, seconds);
}

enum class Axis { X, Y, Z };
// Whether a rotation takes the short way round on each axis, or turns through all the degrees between the two angles.
enum class Turn { Shortest, Full };

// These have the node as their target.
Tween TweenMove(Node& node, Vec3 position, float seconds);
Tween TweenMove(Node& node, Axis axis, float value, float seconds);
Tween TweenLocalMove(Node& node, Vec3 position, float seconds);
Tween TweenRotate(Node& node, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);
Tween TweenLocalRotate(Node& node, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);
Tween TweenScale(Node& node, Vec3 scale, float seconds);
Tween TweenScale(Node& node, float scale, float seconds);
Tween TweenScale(Node& node, Axis axis, float value, float seconds);
// Springs out by `punch` and settles where it began, swinging `vibrato` times a second; `elasticity` is how far, from 0
// to 1, it swings to the other side.
Tween TweenPunchScale(Node& node, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween TweenPunchRotation(Node& node, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
// Along a Catmull-Rom curve from where the node stands through the points, at an even speed before easing.
Tween TweenPath(Node& node, std::vector<Vec3> points, float seconds, int resolution = 10);

}  // namespace engine
