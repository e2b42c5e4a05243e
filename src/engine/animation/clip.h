#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/animation/track.h"
#include "engine/content/fields.h"
#include "engine/tween/ease.h"

namespace engine {

// Root motion in the figure's own space: units forward, and degrees to the right.
struct Stride {
  float travel = 0;
  float turn = 0;
};

// Key poses for some of a rig's tracks. Every time in it is normalized: 1 is the end of one pass.
struct Clip {
  struct Key {
    float at = 0;
    // Of the way here from the key before.
    Ease ease = Ease::InOutSine;
    // Since the start of the clip.
    Stride stride;
    // One for each of the clip's tracks.
    std::vector<TrackValue> values;
  };

  struct Cue {
    FIELDS(at, name)

    float at = 0;
    std::string name;
  };

  // Moves the clip's tracks in `pose` towards where the clip has them at `time`, and leaves the others alone.
  void Sample(float time, float weight, std::span<const Track> rigTracks, std::span<TrackValue> pose) const;
  // The root motion from the start to `time`, over as many passes as that takes.
  [[nodiscard]] Stride StrideAt(float time) const;
  // Whether playing from `from` to `to` reaches the event; one at `from` belongs to the stretch before.
  [[nodiscard]] bool Passes(const Cue& event, float from, float to) const;

  std::string name;
  // Seconds.
  float length = 1;
  // A clip that does not loop holds its last pose.
  bool loop = false;
  // Places among the rig's tracks.
  std::vector<int> tracks;
  std::vector<Key> keys;
  std::vector<Cue> events;
};

}  // namespace engine
