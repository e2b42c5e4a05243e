/*
 * Evaluates a clip at a normalized time. Sample and StrideAt both find the surrounding keys
 * through SegmentAt, which needs at least one key and ascending times, so they return early for a
 * clip without keys.
 */
#include "engine/animation/clip.h"

namespace engine {
namespace {

struct Segment {
  const Clip::Key& from;
  const Clip::Key& to;
  float weight;
};

// Before the first key or after the last, that key stands on both sides with weight 0. With keys
// at 0, 0.5 and 1, time 0.6 lies 0.2 of the way from the second to the third, before easing.
Segment SegmentAt(const Clip& clip, float time) {
  if (clip.loop) time = Repeat(time, 1);
  const auto next = std::ranges::upper_bound(clip.keys, time, {}, &Clip::Key::at);
  if (next == clip.keys.begin()) return {*next, *next, 0};
  const Clip::Key& last = *std::prev(next);
  if (next == clip.keys.end()) return {last, last, 0};
  return {last, *next, Eased(next->ease, InverseLerp(last.at, next->at, time))};
}

}  // namespace

void Clip::Sample(float time, float weight, std::span<const Track> rigTracks, std::span<TrackValue> pose) const {
  if (keys.empty()) return;
  const auto [from, to, along] = SegmentAt(*this, time);
  const float travel = to.stride.travel - from.stride.travel;
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    const TrackKind kind = rigTracks[tracks[i]].kind;
    TrackValue& value = pose[tracks[i]];
    value = Interpolate(kind, value, Interpolate(kind, from.values[i], to.values[i], along, travel), weight);
  }
}

Stride Clip::StrideAt(float time) const {
  if (keys.empty()) return {};
  // A first key that comes late is reached evenly, so that its travel is not a jump.
  const float lead = keys.front().at > 0 ? Clamp01((loop ? Repeat(time, 1) : time) / keys.front().at) : 1;
  // Each finished pass adds the last key's whole stride.
  const float passes = loop ? std::floor(time) : 0;
  const Segment now = SegmentAt(*this, time);
  const auto total = [&](float Stride::*part) {
    return passes * keys.back().stride.*part +
           lead * LerpUnclamped(now.from.stride.*part, now.to.stride.*part, now.weight);
  };
  return {total(&Stride::travel), total(&Stride::turn)};
}

bool Clip::Passes(const Cue& event, float from, float to) const {
  // For a loop, the latest occurrence up to `to`: an event at 0.3 with `to` 2.4 gives 2.3.
  const float at = loop ? event.at + std::floor(to - event.at) : event.at;
  return at > from && at <= to;
}

}  // namespace engine
