#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/animation/rig.h"

namespace engine {

// Reads clips as they are written, with named poses, mirror images and clips laid on one another, and works them out
// into plain keys. Poses and clips may use whatever was read before them.
class ClipLibrary {
 public:
  explicit ClipLibrary(Rig& rig) : rig(rig) {}

  void ReadSet(const Reader& in);
  [[nodiscard]] std::vector<Clip> TakeClips() { return std::move(clips); }

 private:
  // By the track's place in the rig.
  using Pose = std::map<int, TrackValue>;

  // One change that a key makes to the pose of the key before.
  struct Edit {
    enum class Kind { Set, Add, Stance };
    Kind kind;
    Pose pose;
  };

  struct KeyDraft {
    float at = 0;
    Ease ease = Ease::InOutSine;
    std::optional<float> travel;
    std::optional<float> turn;
    std::vector<Edit> edits;
  };

  struct Draft {
    // All but its tracks and keys.
    Clip clip;
    Pose stance;
    std::vector<KeyDraft> keys;
  };

  void ReadPose(const std::string& name, const Reader& in);
  void ReadClip(const std::string& name, const Reader& in, const std::optional<Pose>& setStance);
  void ReadKeys(Draft& draft, const Reader& in);
  void ReadKey(KeyDraft& key, const Reader& in);
  void ReadEdits(std::vector<Edit>& edits, const std::string& member, const Reader& in);
  [[nodiscard]] Pose ReadTrack(const std::string& bone, const Reader& in);
  [[nodiscard]] Pose NamedPose(std::string_view name, const Reader& in);
  [[nodiscard]] Pose Mirrored(const Pose& pose);
  void Mirror(Draft& draft);

  static void Apply(std::span<const Edit> edits, const Pose& stance, Pose& pose);
  [[nodiscard]] static Clip WorkOut(const Draft& draft);

  Rig& rig;
  std::map<std::string, Pose, std::less<>> poses;
  std::map<std::string, Draft> drafts;
  std::vector<Clip> clips;
};

}  // namespace engine
