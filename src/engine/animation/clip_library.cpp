/*
 * Works out written poses and clips into plain keys. A set's poses are read first, then its
 * stance, then its clips, as each may name what came before. A clip is first gathered as a draft
 * of edits, which WorkOut replays key by key into full poses. The draft is kept besides the
 * finished clip, so that a later clip can start from it and change single keys.
 */
#include "engine/animation/clip_library.h"

#include <cctype>
#include <sstream>

#include "engine/animation/twin_bone.h"
#include "engine/content/strict_members.h"

namespace engine {
namespace {

constexpr std::string_view kStancePose = "stance";

}  // namespace

void ClipLibrary::ReadSet(const Reader& in) {
  RequireKnownMembers(in, {"stance", "poses", "clips"});
  if (in.Has("poses")) {
    in.Member("poses").ForEachMember([&](const std::string& name, const Reader& pose) { ReadPose(name, pose); });
  }
  std::optional<Pose> stance;
  if (in.Has("stance")) stance = NamedPose(in.Member("stance").Text(), in.Member("stance"));
  in.Member("clips").ForEachMember([&](const std::string& name, const Reader& clip) { ReadClip(name, clip, stance); });
}

void ClipLibrary::ReadPose(const std::string& name, const Reader& in) {
  // "stance" is reserved because ReadEdits takes it for the clip's stance and would never look up
  // a pose of that name.
  in.Require(!poses.contains(name) && name != kStancePose, "another pose has this name");
  std::vector<Edit> edits;
  in.ForEachMember([&](const std::string& member, const Reader& value) { ReadEdits(edits, member, value); });
  // The entry is created only after the edits are read, so a pose cannot refer to itself. It has
  // no stance of its own, hence the empty one.
  Apply(edits, {}, poses[name]);
}

void ClipLibrary::ReadClip(const std::string& name, const Reader& in, const std::optional<Pose>& setStance) {
  RequireKnownMembers(in, {"on", "length", "loop", "stance", "mirror", "events", "keys"});
  in.Require(!drafts.contains(name), "another clip has this name");
  Draft draft;
  if (in.Has("on")) {
    const auto base = drafts.find(in.Member("on").Text());
    in.Member("on").Require(base != drafts.end(), "no earlier clip has this name");
    draft = base->second;
  }
  draft.clip.name = name;
  ReadIfPresent(draft.clip.length, in, "length");
  ReadIfPresent(draft.clip.loop, in, "loop");
  ReadIfPresent(draft.clip.events, in, "events");
  in.Require(draft.clip.length > 0, "the length must be above 0");
  // Clip::Passes leaves out the start of a stretch, so an event at 0 would be missed when play
  // starts there.
  in.Require(
      std::ranges::all_of(draft.clip.events, [](const Clip::Cue& event) { return event.at > 0 && event.at <= 1; }),
      "an event must lie after 0 and no later than 1");

  // The clip's own stance wins over the set's, and the set's over the one inherited through "on".
  if (setStance) draft.stance = *setStance;
  if (in.Has("stance")) draft.stance = NamedPose(in.Member("stance").Text(), in.Member("stance"));
  if (in.Has("keys")) ReadKeys(draft, in.Member("keys"));
  // Comes after the keys, so inherited and new edits are both flipped; the stance is not.
  if (in.Has("mirror") && in.Member("mirror").Bool()) Mirror(draft);
  // Must precede the next line, which moves the draft away.
  clips.push_back(WorkOut(draft));
  drafts[name] = std::move(draft);
}

// The entries patch inherited keys by position: two entries on a base of three keys change the
// first two and keep the third.
void ClipLibrary::ReadKeys(Draft& draft, const Reader& in) {
  draft.keys.resize(std::max(draft.keys.size(), in.Size()));
  for (std::size_t i = 0; i < in.Size(); ++i) ReadKey(draft.keys[i], in.At(i));
  // Finds neighbours where the first is not earlier, so equal times are refused too. The span
  // between two keys is thus never zero when a clip is sampled.
  const bool isAscending =
      std::ranges::adjacent_find(draft.keys, std::greater_equal(), &KeyDraft::at) == draft.keys.end();
  in.Require(isAscending && (draft.keys.empty() || (draft.keys.front().at >= 0 && draft.keys.back().at <= 1)),
             "the keys' times must ascend from 0 to 1");
}

void ClipLibrary::ReadKey(KeyDraft& key, const Reader& in) {
  in.ForEachMember([&](const std::string& member, const Reader& value) {
    if (member == "at") {
      ReadValue(key.at, value);
    } else if (member == "ease") {
      ReadValue(key.ease, value);
    } else if (member == "travel") {
      ReadValue(key.travel, value);
    } else if (member == "turn") {
      ReadValue(key.turn, value);
    } else {
      // New edits go behind the inherited ones and win where both set the same track. A misspelt
      // field also ends up here, and ReadTrack refuses it unless it begins with a capital.
      ReadEdits(key.edits, member, value);
    }
  });
}

void ClipLibrary::ReadEdits(std::vector<Edit>& edits, const std::string& member, const Reader& in) {
  if (member != "pose" && member != "add") {
    edits.push_back({Edit::Kind::Set, ReadTrack(member, in)});
    return;
  }
  const Edit::Kind kind = member == "add" ? Edit::Kind::Add : Edit::Kind::Set;
  std::istringstream names(in.Text());
  for (std::string name; names >> name;) {
    // Named poses are copied now, but the stance stays a mark until WorkOut, so a clip laid on
    // this one can bring another stance. Under "add" it still sets.
    edits.push_back(name == kStancePose ? Edit{Edit::Kind::Stance, {}} : Edit{kind, NamedPose(name, in)});
  }
}

ClipLibrary::Pose ClipLibrary::ReadTrack(const std::string& bone, const Reader& in) {
  in.Require(!bone.empty() && std::isupper(static_cast<unsigned char>(bone.front())), "unknown field");
  in.Require(in.Size() <= TrackValue::kSize, "too many numbers");
  TrackValue value;
  for (std::size_t i = 0; i < in.Size(); ++i) ReadValue(value.numbers[i], in.At(i));
  if (!bone.ends_with('*')) return {{rig.TrackOf(bone), value}};

  // "Arm*" stands for "ArmR" and its twin, which gets the mirrored value. If both are the same
  // track, merge keeps the value as written.
  Pose pair{{rig.TrackOf(bone.substr(0, bone.size() - 1) + 'R'), value}};
  pair.merge(Mirrored(pair));
  return pair;
}

ClipLibrary::Pose ClipLibrary::NamedPose(std::string_view name, const Reader& in) {
  if (name.starts_with('~')) return Mirrored(NamedPose(name.substr(1), in));
  const auto found = poses.find(name);
  if (found == poses.end()) in.Fail("no earlier pose is named \"" + std::string(name) + "\"");
  return found->second;
}

ClipLibrary::Pose ClipLibrary::Mirrored(const Pose& pose) {
  Pose mirrored;
  for (const auto& [place, value] : pose) {
    // A copy, so it stays valid whatever TrackOf does to the rig's tracks.
    const Track track = rig.Tracks()[place];
    mirrored[rig.TrackOf(TwinBone(track.bone))] = value.Mirrored(track.kind);
  }
  return mirrored;
}

void ClipLibrary::Mirror(Draft& draft) {
  for (KeyDraft& key : draft.keys) {
    if (key.turn) key.turn = -*key.turn;
    for (Edit& edit : key.edits) edit.pose = Mirrored(edit.pose);
  }
}

// Tracks that an edit does not name keep their value. Adding to a track that the pose lacks starts
// from a default value.
void ClipLibrary::Apply(std::span<const Edit> edits, const Pose& stance, Pose& pose) {
  for (const Edit& edit : edits) {
    for (const auto& [place, value] : edit.kind == Edit::Kind::Stance ? stance : edit.pose) {
      if (edit.kind == Edit::Kind::Add) {
        pose[place] += value;
      } else {
        pose[place] = value;
      }
    }
  }
}

// Replays the edits on one running pose, so each key builds on the key before: a track set to 10
// and then given an added 5 holds 15 in the second key.
Clip ClipLibrary::WorkOut(const Draft& draft) {
  Clip clip = draft.clip;
  Pose pose = draft.stance;
  // Every key has a value for each track that any of them names.
  for (const KeyDraft& key : draft.keys) {
    for (const Edit& edit : key.edits) {
      for (const auto& [place, value] : edit.pose) pose.try_emplace(place);
    }
  }
  // The map's order gives both this list and each key's values, so index i means the same track in
  // both.
  for (const auto& [place, value] : pose) clip.tracks.push_back(place);

  Stride stride;
  for (const KeyDraft& key : draft.keys) {
    Apply(key.edits, draft.stance, pose);
    // A key without travel or turn keeps the last one: travel 1, none, 3 gives 1, 1, 3.
    stride = {key.travel.value_or(stride.travel), key.turn.value_or(stride.turn)};
    Clip::Key& worked = clip.keys.emplace_back(Clip::Key{key.at, key.ease, stride, {}});
    for (const auto& [place, value] : pose) worked.values.push_back(value);
  }
  return clip;
}

}  // namespace engine
