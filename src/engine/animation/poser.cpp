/*
 * Turns the numbers of the rig's tracks into local transforms on the bones. A frame runs from
 * BeginPose through the Lay calls to ShowPose, which mixes in the fade, poses the plain bones and
 * then takes steady bones and limbs in track order. Limb goals are worked out in body space, and
 * Reach bends the bones towards them. InBody reads the nodes as they stand, so parents must be
 * posed before their children.
 */
#include "engine/animation/poser.h"

#include "engine/scene/node.h"

namespace engine {
namespace {

// A limb never quite straightens or folds, so that it always has a plane to bend in.
constexpr float kSlack = 0.001f;

// Heading to the right, elevation upwards, and roll.
Quat Aim(Vec3 degrees) { return FromEuler({-degrees.y, degrees.x, degrees.z}); }

// The turn that lays a bone, which runs along `rest` in its own space, along `direction`.
Quat Along(Vec3 rest, Vec3 direction, Vec3 hinge) {
  // Read from the right: the rest direction is first brought to forward, then forward is turned to
  // the target.
  return LookRotation(direction, hinge) * FromToRotation(rest, kForward);
}

}  // namespace

// The span and the limb pointers refer into the rig, so it must outlive the poser and gain no
// tracks meanwhile. Each track's bone must exist under the root.
Poser::Poser(const Rig& rig, Node& root)
    : tracks(rig.Tracks()),
      body(rig.body.empty() ? &root : root.FindDeep(rig.body)),
      pose(tracks.size()),
      fadeSource(tracks.size()) {
  for (const Track& track : tracks) {
    Node& bone = *root.FindDeep(track.bone);
    const Limb* limb = rig.FindLimb(track.bone);
    Node* heldHand = limb && !limb->holds.empty() ? root.FindDeep(limb->holds) : nullptr;
    joints.push_back(
        {&bone, bone.LocalPosition(), bone.LocalRotation(), bone.LocalScale(), InBody(bone), limb, heldHand});
  }
}

// ApplyFade writes its mixture back into the pose, so a fade that interrupts another sets out from
// what was last shown. Call this before BeginPose wipes it.
void Poser::StartFade(float seconds) {
  fadeSource = pose;
  fadeLength = isShowing ? seconds : 0;
  fadeTime = 0;
}

void Poser::BeginPose() { std::ranges::fill(pose, TrackValue{}); }

void Poser::Lay(const Clip& clip, float time, float weight) { clip.Sample(time, weight, tracks, pose); }

void Poser::ShowPose(float deltaTime) {
  ApplyFade(deltaTime);
  isShowing = true;
  // Plain bones go first: they carry the shoulders and hips from which the limbs reach.
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    if (!joints[i].limb) PoseBone(joints[i], pose[i]);
  }
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    const Joint& joint = joints[i];
    switch (tracks[i].kind) {
      case TrackKind::Bone:
        break;
      case TrackKind::SteadyBone:
        TurnInBody(*joint.node, joint.restInBody.rotation * FromEuler(pose[i].First()));
        break;
      case TrackKind::Arm:
        PoseArm(joint, pose[i]);
        break;
      case TrackKind::Leg:
        PoseLeg(joint, pose[i]);
        break;
    }
  }
}

void Poser::ApplyFade(float deltaTime) {
  if (fadeTime >= fadeLength) return;
  const bool isFirstFrame = fadeTime == 0;
  fadeTime += deltaTime;
  const float weight = Eased(Ease::OutSine, Clamp01(fadeTime / fadeLength));
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    // Done at the start alone: unwinding again later, as the target moves on, could make the
    // source jump by a whole turn in mid-fade.
    if (isFirstFrame) fadeSource[i].UnwindTowards(pose[i]);
    pose[i] = Interpolate(tracks[i].kind, fadeSource[i], pose[i], weight);
  }
}

void Poser::PoseBone(const Joint& joint, const TrackValue& value) const {
  joint.node->SetLocalRotation(joint.restRotation * FromEuler(value.First()));
  joint.node->SetLocalPosition(joint.restPosition + value.Second());
  joint.node->SetLocalScale(joint.restScale * (kOne + value.Third()));
}

void Poser::PoseArm(const Joint& hand, const TrackValue& value) const {
  const Node& forearm = *hand.node->Parent();
  const float length = glm::length(forearm.LocalPosition()) + glm::length(hand.restPosition);
  const Vec3 swing = value.First();
  const Quat direction = Aim({swing.x, swing.y, value.numbers[TrackValue::kSwivel]});
  // The third swing number is a share of the arm's length: with bones of 0.3 and 0.2, a value of
  // 0.8 puts the hand 0.4 from the shoulder.
  Frame goal{InBody(*forearm.Parent()).position + direction * kForward * (swing.z * length), Aim(value.Second())};
  if (hand.heldHand) {
    const Frame held = InBody(*hand.heldHand);
    goal.position =
        Lerp(goal.position, held.position + held.rotation * hand.limb->holdAt, value.numbers[TrackValue::kHold]);
  }
  Reach(*hand.node, goal, direction * hand.limb->bend);
}

void Poser::PoseLeg(const Joint& foot, const TrackValue& value) const {
  const Frame goal{foot.restInBody.position + value.First(), Aim(value.Second())};
  // The knee turns with the foot and swings with the leg, so a high kick still bends it the right way.
  const Vec3 leg = goal.position - InBody(*foot.node->Parent()->Parent()).position;
  const Vec3 standingBend = AngleAxis(value.Second().x, kUp) * foot.limb->bend;
  Reach(*foot.node, goal, FromToRotation(-kUp, leg) * standingBend);
}

void Poser::Reach(Node& end, Frame goal, Vec3 bend) const {
  Node& lower = *end.Parent();
  Node& upper = *lower.Parent();
  const float upperLength = glm::length(lower.LocalPosition());
  const float lowerLength = glm::length(end.LocalPosition());
  const Vec3 toGoal = goal.position - InBody(upper).position;
  // Keeps the triangle solvable: the limb points at a goal beyond its reach and stops short, and
  // the distance stays above zero for the division below.
  const float distance =
      std::clamp(glm::length(toGoal), std::abs(upperLength - lowerLength) + kSlack, upperLength + lowerLength - kSlack);

  const Quat plane = LookRotation(toGoal, bend);
  // The law of cosines gives how far towards the goal the middle joint lies, and Pythagoras how
  // far it sticks out. Two bones of 0.5 and a distance of 0.8 give 0.4 along and 0.3 out.
  const float along = (distance * distance + upperLength * upperLength - lowerLength * lowerLength) / (2 * distance);
  const Vec3 joint{0, std::sqrt(std::max(upperLength * upperLength - along * along, 0.0f)), along};
  const Vec3 hinge = plane * kRight;
  TurnInBody(upper, Along(lower.LocalPosition(), plane * joint, hinge));
  TurnInBody(lower, Along(end.LocalPosition(), plane * (kForward * distance - joint), hinge));
  TurnInBody(end, goal.rotation);
}

void Poser::TurnInBody(Node& bone, Quat rotation) const {
  bone.SetLocalRotation(glm::conjugate(InBody(*bone.Parent()).rotation) * rotation);
}

Poser::Frame Poser::InBody(const Node& bone) const {
  Frame frame;
  // Stops short of the body, whose own transform is left out, so the body itself yields the
  // identity.
  for (const Node* node = &bone; node && node != body.Get(); node = node->Parent()) {
    frame.position = node->LocalPosition() + node->LocalRotation() * (node->LocalScale() * frame.position);
    frame.rotation = node->LocalRotation() * frame.rotation;
  }
  frame.rotation = glm::normalize(frame.rotation);
  return frame;
}

}  // namespace engine
