/*
 * Does the arithmetic on track values: adding, mirroring, unwinding and blending them. The numbers
 * are handled alike except where a track's kind changes their meaning, as in Mirrored and in the
 * lift that Interpolate gives a leg.
 */
#include "engine/animation/track.h"

namespace engine {
namespace {

constexpr float kGroundedHeight = 0.07f;
constexpr float kLiftPerDistance = 0.35f;
constexpr float kMaxLift = 0.14f;
constexpr float kFullTurn = 360;

float StepLift(Vec3 from, Vec3 to, float weight) {
  if (from.y > kGroundedHeight || to.y > kGroundedHeight) return 0;
  const float along = Clamp01(weight);
  // The parabola is 0 at both ends and 1 halfway. A step of 0.3 peaks at 0.105; from 0.4 on, the
  // cap holds it at 0.14.
  return std::min(glm::distance(from, to) * kLiftPerDistance, kMaxLift) * 4 * along * (1 - along);
}

}  // namespace

TrackValue& TrackValue::operator+=(const TrackValue& other) {
  for (int i = 0; i < kSize; ++i) numbers[i] += other.numbers[i];
  return *this;
}

TrackValue TrackValue::Mirrored(TrackKind kind) const {
  const bool isLimb = kind == TrackKind::Arm || kind == TrackKind::Leg;
  TrackValue mirrored = *this;
  if (isLimb) {
    for (const int sideways : {0, 3, 5, kSwivel}) mirrored.numbers[sideways] *= -1;
  } else {
    for (const int sideways : {1, 2, 3}) mirrored.numbers[sideways] *= -1;
  }
  return mirrored;
}

void TrackValue::UnwindTowards(const TrackValue& target) {
  for (int i = 0; i < kSize; ++i) {
    const float turns = (numbers[i] - target.numbers[i]) / kFullTurn;
    // Adding 0.3 before truncating removes a turn from 0.7 of one, or 252 degrees. Against a
    // target of 10, 300 becomes -60, while 200 stays.
    numbers[i] -= kFullTurn * std::trunc(turns + std::copysign(0.3f, turns));
  }
}

TrackValue Interpolate(TrackKind kind, const TrackValue& from, const TrackValue& to, float weight, float travel) {
  TrackValue blended;
  for (int i = 0; i < TrackValue::kSize; ++i)
    blended.numbers[i] = LerpUnclamped(from.numbers[i], to.numbers[i], weight);
  if (kind == TrackKind::Leg) blended.numbers[1] += StepLift(from.First(), to.First() + kForward * travel, weight);
  return blended;
}

}  // namespace engine
