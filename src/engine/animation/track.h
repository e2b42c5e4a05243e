#pragma once

#include <array>
#include <string>

#include "engine/core/math.h"

namespace engine {

// What a track's numbers mean; docs/animation.md lists them.
enum class TrackKind { Bone, SteadyBone, Arm, Leg };

// One thing that clips move: a bone, or a limb by the name of its last bone.
struct Track {
  std::string bone;
  TrackKind kind = TrackKind::Bone;
};

// The numbers of one track at one moment. Poses blend number by number, so a limb swings in an arc and a body can
// turn further than half a circle between two keys.
struct TrackValue {
  static constexpr int kSize = 9;
  static constexpr int kHold = 6;
  static constexpr int kSwivel = 7;

  [[nodiscard]] Vec3 First() const { return {numbers[0], numbers[1], numbers[2]}; }
  [[nodiscard]] Vec3 Second() const { return {numbers[3], numbers[4], numbers[5]}; }
  [[nodiscard]] Vec3 Third() const { return {numbers[6], numbers[7], numbers[8]}; }

  TrackValue& operator+=(const TrackValue& other);
  // The same pose on the other side of the body.
  [[nodiscard]] TrackValue Mirrored(TrackKind kind) const;
  // Takes whole turns off each angle that is most of a turn or more away from the one in `target`.
  void UnwindTowards(const TrackValue& target);

  std::array<float, kSize> numbers{};
};

// A foot that moves from one place on the ground to another is lifted on its way. `travel` is how far the whole figure
// goes forward between the two values.
[[nodiscard]] TrackValue Interpolate(TrackKind kind, const TrackValue& from, const TrackValue& to, float weight,
                                     float travel = 0);

}  // namespace engine
