#pragma once

#include "game/data/enums/match_enums.h"
#include "game/prelude.h"

namespace engine {
class Camera;
}  // namespace engine

namespace game::GameExtensions {

// Moves the node along a curve whose midpoint is bent by `midPointOffset`: upwards when it comes from `LEFT` or
// `RIGHT`, towards the side it starts on when it comes from `TOP` or `DOWN`.
void MoveTweenSpline(Node& node, Vec3 targetPos, float midPointOffset, DirectionCharacter fromDirect, float time,
                     Ease easeType, Callback<> moveComplete = {});
// The same curve, as the main camera shows it on the canvas.
void MoveTweenSplineOnCanvas(Node& node, Vec3 targetPos, float midPointOffset, DirectionCharacter fromDirect,
                             float time, Ease easeType, Callback<> moveComplete = {});
// In the units that all canvases share, from the centre, as seen by `camera` or else the main camera.
[[nodiscard]] Vec2 WorldToCanvas(Vec3 worldPosition, const Camera* camera = nullptr);

[[nodiscard]] inline Vec3 Abs(Vec3 vt3) { return glm::abs(vt3); }
// Between `-value` and `value`, both included.
[[nodiscard]] inline float GetRandomValue(float value) { return Random::Range(-value, value); }
[[nodiscard]] inline Vec3 GetRandomVector(Vec3 value) {
  return {GetRandomValue(value.x), GetRandomValue(value.y), GetRandomValue(value.z)};
}

}  // namespace game::GameExtensions
