#pragma once

#include <vector>

#include "engine/animation/clip.h"
#include "engine/animation/rig.h"
#include "engine/core/ref.h"

namespace engine {

class Node;

// Builds each frame's pose from clips, cross-fades it and puts it on the bones. The pose in which it finds the bones is
// their rest pose.
class Poser {
 public:
  Poser(const Rig& rig, Node& root);

  // The next poses set out from the one now shown, and take over within `seconds`.
  void StartFade(float seconds);
  // The next pose is shown as it is.
  void Cut() { isShowing = false; }

  void BeginPose();
  void Lay(const Clip& clip, float time, float weight = 1);
  void ShowPose(float deltaTime);

 private:
  // A pose in the space of the rig's body.
  struct Frame {
    Vec3 position{};
    Quat rotation = kNoRotation;
  };

  struct Joint {
    Ref<Node> node;
    Vec3 restPosition{};
    Quat restRotation = kNoRotation;
    Vec3 restScale{};
    Frame restInBody;
    const Limb* limb = nullptr;
    Ref<Node> heldHand;
  };

  void ApplyFade(float deltaTime);
  void PoseBone(const Joint& joint, const TrackValue& value) const;
  void PoseArm(const Joint& hand, const TrackValue& value) const;
  void PoseLeg(const Joint& foot, const TrackValue& value) const;
  void Reach(Node& end, Frame goal, Vec3 bend) const;
  void TurnInBody(Node& bone, Quat rotation) const;
  [[nodiscard]] Frame InBody(const Node& bone) const;

  std::span<const Track> tracks;
  Ref<Node> body;
  // These three run parallel to the tracks.
  std::vector<Joint> joints;
  std::vector<TrackValue> pose;
  std::vector<TrackValue> fadeSource;
  float fadeLength = 0;
  float fadeTime = 0;
  bool isShowing = false;
};

}  // namespace engine
