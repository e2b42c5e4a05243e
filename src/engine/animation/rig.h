#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/track.h"
#include "engine/content/fields.h"

namespace engine {

class Reader;

// Three bones in a row, posed by saying where the last one goes.
struct Limb {
  FIELDS(end, bend, holds, holdAt)

  // The hand or foot; its parent and grandparent are the other two.
  std::string end;
  // Where the middle joint sticks out. For an arm, as it points forward; for a leg, as it stands.
  Vec3 bend{0, 0, 1};
  // An arm listed earlier whose hand this one can join, at `holdAt` in that hand's space.
  std::string holds;
  Vec3 holdAt{};
};

// How the numbers in a graph's clips become the poses of bones. A bone that it does not list is a plain one.
class Rig {
 public:
  FIELDS(body, steady, arms, legs)
  void AfterRead(const Reader& in);

  // The place of the bone's track, which is added when the bone is new.
  int TrackOf(std::string_view bone);
  [[nodiscard]] const std::vector<Track>& Tracks() const { return tracks; }
  // Null when the bone is not the end of a limb.
  [[nodiscard]] const Limb* FindLimb(std::string_view end) const;

  // The bone in whose space limbs and steady bones are posed; when empty, the animator's node.
  std::string body;

 private:
  // Bones that keep their heading however their parents turn, such as a neck.
  std::vector<std::string> steady;
  std::vector<Limb> arms;
  std::vector<Limb> legs;
  std::vector<Track> tracks;
};

}  // namespace engine
