/*
 * Tests the animator through state machines written as JSON prefabs: a test fires triggers or sets
 * parameters, runs frames, then looks at state names, bone heights and a log of behaviour calls.
 * The log belongs to the run and is shared by all witnesses, so it has to be emptied before the
 * stretch a test wants to measure. The pose tests at the end check limbs that reach for goals, and
 * graphs that must be refused when spawned.
 */
#include "engine/animation/animator.h"

#include <gmock/gmock.h>

#include "engine/content/polymorphic.h"
#include "engine/core/per_run.h"
#include "engine/scene/node.h"
#include "support/test_world.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

struct Calls {
  std::vector<std::string> lines;
};

// Notes "+tag" with its count of entries, and "-tag" with the clip that follows.
struct Witness : StateBehaviour {
  FIELDS(tag, resetsOnExit)

  void OnStateEnter(Animator&, const StateInfo&) override {
    PerRun<Calls>().lines.push_back(fmt::format("+{}{}", tag, ++entries));
  }
  void OnStateExit(Animator& animator, const StateInfo& state) override {
    // The clip that follows can already be read during the exit, before the next state's entry is
    // logged. A next state without a clip leaves nothing after the ">".
    const std::span<const Clip> next = animator.NextClips(state.layer);
    PerRun<Calls>().lines.push_back(fmt::format("-{}>{}", tag, next.empty() ? "" : next[0].name));
    // Resets the animator from inside its own transition, the hardest moment for it.
    if (resetsOnExit) animator.Reset();
  }

  std::string tag;
  bool resetsOnExit = false;
  // Not among the FIELDS, so it is no part of the content. It counts the entries of this one
  // instance, which is how a test tells a kept behaviour from a new one.
  int entries = 0;
};
REGISTER_TYPE(StateBehaviour, Witness);

// Bone heights tell the clips apart: Low puts the bone at 1, High at 3, Sway at 5 and Dash at 9.
// The first layer is left to the stances, where Kind 0 picks Low and 1 picks High. The second
// holds the states, and its Rest clip has no keys, so in Idle the stance shows through.
constexpr std::string_view kMachine = R"({"/Bone": {}, "Animator": {"graph": {
  "clipSets": [{"clips": {
    "Low": {"loop": true, "keys": [{"at": 0, "Bone": [0, 0, 0, 0, 1, 0]}]},
    "High": {"on": "Low", "keys": [{"Bone": [0, 0, 0, 0, 3, 0]}]},
    "Rest": {"loop": true},
    "Sway": {"loop": true, "keys": [{"at": 0, "Bone": [0, 0, 0, 0, 5, 0]}]},
    "Dash": {"length": 0.5, "events": [{"at": 0.5, "name": "Step"}], "keys": [
      {"at": 0.2, "travel": 0.5, "Bone": [0, 0, 0, 0, 9, 0]}, {"at": 1, "travel": 2}]}}}],
  "parameters": {"Hit": "CountedTrigger", "Go": "Trigger", "Quit": "Trigger", "Ready": "Bool", "Kind": "Integer",
                 "Pace": "Float"},
  "stances": {"parameter": "Kind", "clips": ["Low", "High"]},
  "layers": [{}, {
    "anyState": [{"when": "Hit", "to": "Hurt"}],
    "states": {
      "Idle": {"clip": "Rest", "blend": {"clip": "Sway", "parameter": "Pace"}, "discardsUnmatched": ["Go"],
               "behaviours": [{"type": "Witness", "tag": "idle"}],
               "transitions": [{"when": "Go, Ready", "to": [
                 {"clip": "Dash", "fade": 0, "behaviours": [{"type": "Witness", "tag": "dash"}],
                  "transitions": [{"exitTime": 1, "to": "next"}]},
                 {"transitions": [{"when": "!Ready", "to": "Idle"}]}]}]},
      "Hurt": {"clip": "Dash", "discards": ["Go"], "transitions": [{"when": "Go", "to": "Idle"}, {"when": "Quit", "to": "Last"}],
               "behaviours": [{"type": "Witness", "tag": "hurt"}]},
      "Last": {"transitions": [{"to": "Hurt"}], "behaviours": [{"type": "Witness", "tag": "last", "resetsOnExit": true}]}
    }}]}}})";

class AnimatorTest : public testing_support::WorldTest {
 protected:
  AnimatorTest() : node(Spawn(kMachine)), animator(*node.Get<Animator>()) {
    // The first frame enters Idle and logs "+idle1", which is dropped here so that each test
    // starts with an empty log.
    RunFrames(1);
    TakeCalls();
  }

  static std::vector<std::string> TakeCalls() { return std::exchange(PerRun<Calls>().lines, {}); }
  void Fire(std::string_view trigger) { animator.SetTrigger(Animator::IdOf(trigger)); }
  void SetReady(bool isReady) { animator.SetBool(Animator::IdOf("Ready"), isReady); }
  [[nodiscard]] float BoneHeight() const { return node.Find("Bone")->LocalPosition().y; }

  // Must stay above animator, which is initialised from it.
  Node& node;
  Animator& animator;
};

TEST_F(AnimatorTest, ACountedTriggerGivesOneExitAndEntryForEachFiring) {
  Fire("Hit");
  Fire("Hit");
  RunFrames(1);
  EXPECT_THAT(TakeCalls(), ElementsAre("-idle>Dash", "+hurt1"));
  // The second firing is still counted after the first is consumed. It leads from Hurt into Hurt
  // through anyState, so the clip that follows is Dash again.
  RunFrames(5);
  EXPECT_THAT(TakeCalls(), ElementsAre("-hurt>Dash", "+hurt2"));
  EXPECT_THAT(animator.NextClips(1), IsEmpty());
}

TEST_F(AnimatorTest, TriggersWaitUntilConsumedOrDiscarded) {
  Fire("Go");
  Fire("Quit");
  // Ready is still false, so Idle's transition does not match and Go is thrown away. Setting Ready
  // a frame later therefore changes nothing.
  RunFrames(1);
  SetReady(true);
  RunFrames(1);
  EXPECT_EQ(animator.StateName(1), "Idle");

  Fire("Hit");
  RunFrames(1);
  // Hurt discards Go, so its first transition, to Idle, cannot be taken. Quit has waited since the
  // start of the test, through Idle and into Hurt, and now leads to Last.
  Fire("Go");
  RunFrames(1);
  EXPECT_EQ(animator.StateName(1), "Last");
}

TEST_F(AnimatorTest, RootMotionAndEventsDoNotDependOnTheFrameRate) {
  // Turned by -90 degrees, the clip's forward travel of 2 comes out as -2 along the world's x
  // axis.
  node.SetEuler({0, -90, 0});
  Vec3 moved{};
  int steps = 0;
  animator.onRootMotion = {this, [&](const RootMotion& motion) { moved += motion.deltaPosition; }};
  animator.onClipEvent += {this, [&](std::string_view name) { steps += name == "Step" ? 1 : 0; }};
  // At 11 frames a second the half-second Dash lasts 5.5 frames, so its end falls between two
  // frames. Travel past the last whole frame must still be counted, and the event given once.
  for (const int fps : {11, 60, 144}) {
    moved = kZero;
    steps = 0;
    SetReady(true);
    Fire("Go");
    RunSeconds(1, fps);
    EXPECT_NEAR(moved.x, -2, 1e-3) << fps;
    EXPECT_EQ(steps, 1) << fps;
    EXPECT_EQ(TakeCalls().back(), "-dash>") << "a state without a clip follows";
    EXPECT_FLOAT_EQ(BoneHeight(), 9) << "and holds the pose";
    // Without Ready the state after Dash goes back to Idle, so the next frame rate starts from the
    // same place.
    SetReady(false);
    RunFrames(1);
  }
  // The travel went to the handler, so the node itself has stayed where it was.
  EXPECT_EQ(node.Position(), kZero);
}

TEST_F(AnimatorTest, ResetsMakeNoFurtherCallsButAPauseKeepsTheState) {
  Fire("Hit");
  RunSeconds(1);
  animator.SetEnabled(false);
  RunSeconds(1);
  animator.SetEnabled(true);
  // Dash lasts half a second, so the one second before the pause makes 2. Had the disabled second
  // counted, this would be 4.
  EXPECT_NEAR(animator.NormalizedTime(1), 2, 0.05);

  TakeCalls();
  Fire("Quit");
  RunFrames(3);
  // Last was on its way to Hurt when its exit reset the animator. Hurt is therefore never entered,
  // and the machine starts again at Idle.
  EXPECT_THAT(TakeCalls(), ElementsAre("-hurt>", "+last1", "-last>Dash", "+idle2"));

  Fire("Hit");
  node.SetActive(false);
  node.SetActive(true);
  RunFrames(3);
  // Hiding the node drops the waiting Hit and logs no exit. The count of 3 shows that the
  // behaviour itself survived.
  EXPECT_THAT(TakeCalls(), ElementsAre("+idle3"));

  Spawn(kMachine);
  RunFrames(1);
  EXPECT_THAT(TakeCalls(), ElementsAre("+idle1")) << "each animator has its own behaviours";
}

TEST_F(AnimatorTest, StancesAndBlendsEaseIn) {
  EXPECT_FLOAT_EQ(BoneHeight(), 1);
  animator.SetInteger(Animator::IdOf("Kind"), 1);
  RunFrames(3);
  // Strictly between the heights of Low and High, so a stance that switched at once would fail.
  EXPECT_THAT(BoneHeight(), testing::AllOf(testing::Gt(1.1f), testing::Lt(2.9f)));
  RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(BoneHeight(), 3);
  animator.SetFloat(Animator::IdOf("Pace"), -0.5f);
  RunSeconds(0.5f);
  // Pace blends by its size and not its sign: halfway from High at 3 to Sway at 5 is 4.
  EXPECT_FLOAT_EQ(BoneHeight(), 4);
}

using PoseTest = testing_support::WorldTest;

TEST_F(PoseTest, LimbsReachTheirGoalsWhateverCarriesThem) {
  Node& figure = Spawn(R"({"rotation": [0, 90, 0], "scale": 2,
    "/Hips": {"position": [0, 1, 0],
      "/Thigh": {"/Shin": {"position": [0, -0.5, 0], "/Foot": {"position": [0, -0.5, 0]}}},
      "/ArmR": {"/ElbowR": {"position": [0.5, 0, 0], "/HandR": {"position": [0.5, 0, 0]}}},
      "/ArmL": {"/ElbowL": {"position": [-0.5, 0, 0], "/HandL": {"position": [-0.5, 0, 0]}}}},
    "Animator": {"graph": {
      "rig": {"legs": [{"end": "Foot"}], "arms": [{"end": "HandR"}, {"end": "HandL", "holds": "HandR", "holdAt": [0, 0, -0.25]}]},
      "clipSets": [{
        "poses": {"aim": {"HandL": [-90, 0, 0.5, 0, 90], "HandR": [0, 0, 1, 0, 0, 0, 1]}},
        "clips": {"Squat": {"keys": [{"at": 0, "pose": "~aim", "Foot": [], "Hips": [30, 40, 10, 0, -0.4, 0]}]}}}],
      "layers": [{"states": {"Squat": {"clip": "Squat"}}}]}}})");
  RunFrames(2);

  // Measures in the figure's own space, which cancels its rotation and scale, so the expected
  // points can be given in the prefab's units.
  const auto distance = [&](std::string_view bone, Vec3 expected) {
    return glm::distance(figure.InverseTransformPoint(figure.FindDeep(bone)->Position()), expected);
  };
  // The hips sink from 1 to 0.6 while the foot stays at the origin. With two bones of 0.5, the
  // knee lies halfway up at 0.3 and forward by the root of 0.25 - 0.09, which is 0.4.
  EXPECT_LT(distance("Foot", kZero), 1e-3);
  EXPECT_LT(distance("Shin", {0, 0.3f, 0.4f}), 1e-3);
  EXPECT_LT(distance("HandR", {0.5f, 0.6f, 0}), 1e-3);
  // HandL holds on to HandR at an offset of 0.25, which here points down: 0.6 - 0.25 = 0.35.
  EXPECT_LT(distance("HandL", {0.5f, 0.35f, 0}), 1e-3);
}

TEST_F(PoseTest, FaultyGraphsAreRefused) {
  // Each fragment is the entire graph. The two cases with clip sets alone pass only if a bad key
  // is reported ahead of the missing layers.
  const std::pair<std::string, std::string> cases[] = {
      {R"("layers": [{"states": {"A": {"clip": "Gone"}}}])", R"(no clip "Gone")"},
      {R"("layers": [{"states": {"A": {"transitions": [{"to": "B"}]}}}])", R"(no state "B")"},
      {R"("layers": [{"states": {"A": {"transitions": [{"to": "next"}]}}}])", "no state follows"},
      {R"("layers": [{"states": {"A": {"transitions": [{"when": "X", "to": "A"}]}}}])", R"(no parameter "X")"},
      {R"("parameters": {"X": "Float"}, "layers": [{"states": {"A": {"transitions": [{"when": "X >= 1", "to": "A"}]}}}])",
       "not a condition"},
      {R"("clipSets": [{"clips": {"A": {"keys": [{"at": 0.5}, {"at": 0.2}]}}}])", "must ascend"},
      {R"("clipSets": [{"clips": {"A": {"keys": [{"pose": "gone"}]}}}])", R"(pose is named "gone")"},
      {R"("clipSets": [{"clips": {"A": {"keys": [{"Tail": [1]}]}}}], "layers": [{"states": {"A": {"clip": "A"}}}])",
       R"(no bone "Tail")"},
      {R"("layers": [{}, {"anyState": []}])", "layers: needs a layer with states"},
      {R"("clipSets": [])", R"("layers" is missing)"},
  };
  for (const auto& [graph, message] : cases) {
    const std::string prefab = R"({"Animator": {"graph": {)" + graph + "}}}";
    EXPECT_THAT([&] { Spawn(prefab); }, ThrowsMessage<ContentError>(HasSubstr(message)));
  }
}

}  // namespace
}  // namespace engine
