/*
 * Builds tweens that drive a node's position, angles or scale. The public functions, apart from
 * `TweenPath`, pick a `Property` and pass it to a helper, which gives the tween one closure that
 * reads the start value and another that writes each step. Both run later, from the tween's own
 * steps, so what they share lives on the heap. The node is held by reference but is also the
 * tween's target, so the steps stop once it is gone.
 */
#include "engine/core/spline.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace engine {
namespace {

// One of a node's vectors.
struct Property {
  Vec3 (Node::*get)() const;
  void (Node::*set)(Vec3);
};

constexpr Property kPosition{&Node::Position, &Node::SetPosition};
constexpr Property kLocalPosition{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr Property kEuler{&Node::Euler, &Node::SetEuler};
constexpr Property kLocalEuler{&Node::LocalEuler, &Node::SetLocalEuler};
constexpr Property kLocalScale{&Node::LocalScale, &Node::SetLocalScale};

// Sets the property to `at(start, progress)`.
template <class Shape>
Tween Drive(Node& node, Property property, float seconds, Shape at) {
  auto start = std::make_shared<Vec3>();
  return Tween::Start(
      &node, seconds, [&node, property, start] { *start = (node.*property.get)(); },
      [&node, property, start, at](float t) { (node.*property.set)(at(*start, t)); });
}

Tween ToVector(Node& node, Property property, Vec3 end, float seconds) {
  // At 1 it gives `end` itself, so that rounding in the interpolation cannot leave the node
  // slightly off.
  return Drive(node, property, seconds,
               [end](Vec3 start, float t) { return t == 1 ? end : LerpUnclamped(start, end, t); });
}

Tween ToAxis(Node& node, Property property, Axis axis, float end, float seconds) {
  const auto get = [&node, property, axis] { return (node.*property.get)()[ToInt(axis)]; };
  const auto set = [&node, property, axis](float value) {
    // Reads the whole vector afresh at each step and replaces one component, so tweens on the
    // other axes can run at the same time.
    Vec3 vector = (node.*property.get)();
    vector[ToInt(axis)] = value;
    (node.*property.set)(vector);
  };
  return TweenTo(&node, get, set, end, seconds);
}

Tween ToAngles(Node& node, Property property, Vec3 end, float seconds, Turn turn) {
  if (turn == Turn::Full) return ToVector(node, property, end, seconds);
  return Drive(node, property, seconds, [end](Vec3 start, float t) {
    // Adds the short difference to the start, so it can finish whole turns away from `end`: from
    // 350 to 10 degrees it adds 20 and stops at 370.
    return start + t * Vec3(DeltaAngle(start.x, end.x), DeltaAngle(start.y, end.y), DeltaAngle(start.z, end.z));
  });
}

Tween Punch(Node& node, Property property, Vec3 punch, float seconds, int vibrato, float elasticity) {
  // A whole number, so that the sine is back at zero when `t` is 1, and at least 1, since the next
  // line divides by it. A vibrato of 10 over 0.5 seconds gives 5 - 1 = 4.
  const float halfSwings = std::max(1.0f, std::round(static_cast<float>(vibrato) * seconds) - 1);
  const float firstPeak = 0.5f / halfSwings;
  const auto at = [=](Vec3 start, float t) {
    // The envelope holds at 1 up to the first peak, then falls evenly to 0. With 4 half swings
    // that peak is at 0.125, and the opposite one at 0.375 reaches 0.625 / 0.875 = 0.71 of
    // `punch`, times `elasticity`.
    const float swing = std::sin(t * halfSwings * kPi) * std::min(1.0f, (1 - t) / (1 - firstPeak));
    return start + punch * (swing < 0 ? swing * elasticity : swing);
  };
  // The curve has its own timing; the default `OutQuad` would crowd the swings towards the start.
  return Drive(node, property, seconds, at).SetEase(Ease::Linear);
}

}  // namespace

Tween TweenMove(Node& node, Vec3 position, float seconds) { return ToVector(node, kPosition, position, seconds); }

Tween TweenMove(Node& node, Axis axis, float value, float seconds) {
  return ToAxis(node, kPosition, axis, value, seconds);
}

Tween TweenLocalMove(Node& node, Vec3 position, float seconds) {
  return ToVector(node, kLocalPosition, position, seconds);
}

Tween TweenRotate(Node& node, Vec3 degrees, float seconds, Turn turn) {
  return ToAngles(node, kEuler, degrees, seconds, turn);
}

Tween TweenLocalRotate(Node& node, Vec3 degrees, float seconds, Turn turn) {
  return ToAngles(node, kLocalEuler, degrees, seconds, turn);
}

Tween TweenScale(Node& node, Vec3 scale, float seconds) { return ToVector(node, kLocalScale, scale, seconds); }

Tween TweenScale(Node& node, float scale, float seconds) { return TweenScale(node, Vec3(scale), seconds); }

Tween TweenScale(Node& node, Axis axis, float value, float seconds) {
  return ToAxis(node, kLocalScale, axis, value, seconds);
}

Tween TweenPunchScale(Node& node, Vec3 punch, float seconds, int vibrato, float elasticity) {
  return Punch(node, kLocalScale, punch, seconds, vibrato, elasticity);
}

Tween TweenPunchRotation(Node& node, Vec3 punch, float seconds, int vibrato, float elasticity) {
  return Punch(node, kLocalEuler, punch, seconds, vibrato, elasticity);
}

Tween TweenPath(Node& node, std::vector<Vec3> points, float seconds, int resolution) {
  constexpr float kSamePlace = 1e-3f;
  auto path = std::make_shared<Spline>();
  const auto begin = [&node, path, points = std::move(points), resolution]() mutable {
    const Vec3 start = node.Position();
    // Leaves out the start when the first point is already there, so the path does not open with
    // two points in one place.
    if (points.empty() || glm::distance(start, points.front()) > kSamePlace) points.insert(points.begin(), start);
    *path = Spline(std::move(points), resolution);
  };
  return Tween::Start(&node, seconds, begin, [&node, path](float t) { node.SetPosition(path->At(t)); });
}

}  // namespace engine
