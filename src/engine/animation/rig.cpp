/*
 * Builds the list of tracks that clips address by place, and looks up the limbs behind them.
 * AfterRead lists the special bones first; TrackOf then appends plain ones as they are asked for.
 */
#include "engine/animation/rig.h"

#include "engine/content/reader.h"

namespace engine {

void Rig::AfterRead(const Reader& in) {
  for (const std::string& bone : steady) tracks.push_back({bone, TrackKind::SteadyBone});
  for (const Limb& leg : legs) tracks.push_back({leg.end, TrackKind::Leg});
  for (const Limb& arm : arms) {
    in.Require(arm.holds.empty() || std::ranges::count(tracks, arm.holds, &Track::bone) > 0,
               "\"" + arm.holds + "\" must be listed before the arm that holds it");
    // Arms are posed in this order, so a held hand has to be in place before its holder reaches
    // for it.
    tracks.push_back({arm.end, TrackKind::Arm});
  }
}

int Rig::TrackOf(std::string_view bone) {
  const auto place = std::ranges::find(tracks, bone, &Track::bone) - tracks.begin();
  if (place == std::ssize(tracks)) tracks.push_back({std::string(bone)});
  return static_cast<int>(place);
}

const Limb* Rig::FindLimb(std::string_view end) const {
  for (const std::vector<Limb>* limbs : {&arms, &legs}) {
    const auto found = std::ranges::find(*limbs, end, &Limb::end);
    if (found != limbs->end()) return &*found;
  }
  return nullptr;
}

}  // namespace engine
