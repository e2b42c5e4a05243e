/*
 * Tests how components, routines, callbacks, scene loads, references, transforms and touches
 * behave over time. A Witness component writes its lifecycle calls, prefixed with its node's name,
 * into a list kept per run. TakeCalls hands that list over and leaves an empty one, so an
 * expectation covers just what happened since the last take. The tests build nodes from code or
 * JSON, step frames or seconds through the fixture, and compare the order of calls exactly.
 */
#include <gmock/gmock.h>
#undef ACTION  // The registry has a macro of the same name.

#include "engine/core/input.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "support/test_world.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Calls : std::vector<std::string> {};
std::vector<std::string> TakeCalls() { return std::exchange(PerRun<Calls>(), {}); }

class Witness : public Component {
 public:
  FIELDS(other, others, onPoke)

  void Note(const std::string& what) { PerRun<Calls>().push_back(GetNode().name + " " + what); }

  // Stops itself through `handle`, which the test fills from StartRoutine; the first NextFrame
  // gives it time to do so. `kept` is read after Stop, so the routine's locals must outlive the
  // step that stops it. "ran on" must never be logged.
  Routine StopItself() {
    const std::string kept = "a text long enough to live on the heap";
    co_await NextFrame();
    handle.Stop();
    Note(kept.substr(0, 6));
    co_await NextFrame();
    Note("ran on");
  }

  // Mixes clocks: a nested routine on real time, the end of a frame, then game time. At time scale
  // 0 it gets as far as "waited" and is held at Seconds(1).
  Routine Nested() {
    Note("began");
    co_await WaitReal();
    co_await EndOfFrame();
    Note("waited");
    co_await Seconds(1);
    Note("ended");
  }

  Ref<Witness> other;
  std::vector<Ref<Node>> others;
  ActionCall onPoke;
  RoutineHandle handle;

 private:
  Routine WaitReal() { co_await RealSeconds(0.5f); }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};
REGISTER_COMPONENT(Witness, ACTION(Note));

class LifetimeTest : public testing_support::WorldTest {
 protected:
  // The frame lets OnStart run, and the take drops the create, enable and start entries, so a test
  // begins with an empty log.
  Witness& StartedWitness() {
    auto& witness = Node::Create("w").Add<Witness>();
    RunFrames(1);
    TakeCalls();
    return witness;
  }
};

TEST_F(LifetimeTest, ComponentsComeToLifeParentFirstAndOnlyOnce) {
  // The child stands before the parent's own Witness in the JSON, yet the parent must come to life
  // first. While the parent is inactive, neither logs a call.
  Node& node = Spawn(R"({"name": "a", "active": false, "/b": {"Witness": {}}, "Witness": {}})");
  EXPECT_THAT(TakeCalls(), IsEmpty());
  node.SetActive(true);
  node.SetActive(true);
  EXPECT_THAT(TakeCalls(), ElementsAre("a create", "a enable", "b create", "b enable"));
  // Start belongs to the frames, not to the activation. The second frame shows that it isn't
  // repeated.
  RunFrames(2);
  node.SetActive(false);
  node.SetActive(true);
  EXPECT_THAT(TakeCalls(), ElementsAre("a start", "b start", "a disable", "b disable", "a enable", "b enable"));

  const Ref<Node> child = node.Find("b");
  node.Destroy();
  // Destroy takes effect with the frame: until then the reference to the child still holds.
  EXPECT_TRUE(child);
  RunFrames(1);
  EXPECT_FALSE(child);
  EXPECT_THAT(TakeCalls(), ElementsAre("a disable", "b disable", "a destroy", "b destroy"));
}

TEST_F(LifetimeTest, ARoutineThatStopsItselfFinishesItsStepAndNoMore) {
  Witness& witness = StartedWitness();
  witness.handle = witness.StartRoutine(witness.StopItself());
  RunFrames(5);
  EXPECT_THAT(TakeCalls(), ElementsAre("w a text"));
}

TEST_F(LifetimeTest, RoutinesKeepToTheirClocksAndEndWithDeactivation) {
  Witness& witness = StartedWitness();
  Time::SetScale(0);
  const RoutineHandle routine = witness.StartRoutine(witness.Nested());
  RunSeconds(3);
  EXPECT_THAT(TakeCalls(), ElementsAre("w began", "w waited"));
  EXPECT_TRUE(routine.IsRunning());

  Time::SetScale(1);
  // Two seconds at scale 1 would be enough to reach "ended", so its absence shows that the
  // deactivation ended the routine for good.
  witness.GetNode().SetActive(false);
  witness.GetNode().SetActive(true);
  RunSeconds(2);
  EXPECT_THAT(TakeCalls(), ElementsAre("w disable", "w enable"));
}

TEST_F(LifetimeTest, AHandlerMayClearItself) {
  std::string seen;
  Callback<> single;
  // The handler empties the callback it is running from and then reads its captured text, so the
  // closure must live until the call returns.
  single = {this, [&, text = std::string(64, 'x')] {
              single = nullptr;
              seen += text;
            }};
  Event<> many;
  many += {this, [&] { many.Clear(); }};
  many += {this, [&] { single(); }};
  // The text is added once whether or not this call still reaches the second handler after the
  // clear: if it does, `single` is empty by the last call; if not, the last call runs it.
  many();
  many();
  single();
  EXPECT_EQ(seen, std::string(64, 'x'));
}

TEST_F(LifetimeTest, DeferredWorkDiesWithItsOwner) {
  Node& node = Node::Create("doomed");
  int calls = 0;
  const Callback<> callback{&node, [&] { ++calls; }};
  // The completion handler belongs to the test, which stays alive, so a count of 0 shows that the
  // tween itself ended with its target.
  const Tween move = TweenMove(node, kUp, 0.5f).OnComplete({this, [&] { ++calls; }});
  DelayedCall(0.5f, callback);
  node.Destroy();
  RunSeconds(1);
  callback();
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(move.IsActive());
}

TEST_F(LifetimeTest, ASceneLoadAskedForInAHandlerWaitsForTheEndOfTheFrame) {
  WriteContent("scenes/Next", R"({"/x": {"Witness": {}}, "/y": {"Witness": {}}})");
  Witness& witness = StartedWitness();
  Node& kept = Node::Create("kept");
  kept.KeepAcrossScenes();
  const Ref<Node> keptChild = &Node::Create("child", &kept);
  // The old witness must still be usable right after Load. Its disable and destroy come later,
  // before the new scene's nodes are created.
  DelayedCall(0, {&witness, [&] {
                    Scene::Load("Next");
                    witness.Note("still here");
                  }});
  RunFrames(1);
  EXPECT_THAT(TakeCalls(), ElementsAre("w still here", "w disable", "w destroy", "x create", "x enable", "y create",
                                       "y enable", "x start", "y start"));
  EXPECT_TRUE(keptChild);
}

TEST_F(LifetimeTest, ACopyRefersToItsOwnPartsAndKeepsOutsideReferences) {
  Node& outside = Node::Create("outside");
  Node& original = Spawn(R"json({
    "Witness": {"other": "part", "others": ["."], "onPoke": "part:Witness.Note(poked)"},
    "/arm/part": {"Witness": {}}})json");
  original.Get<Witness>()->others.emplace_back(&outside);

  const Witness& copy = Instantiate(*original.Get<Witness>());
  EXPECT_EQ(&copy.other->GetNode(), copy.GetNode().Find("arm/part"));
  EXPECT_EQ(copy.others[0], &copy.GetNode());
  EXPECT_EQ(copy.others[1], &outside);
  // The new name tells the copy's part from the original's, which would log "part poked".
  copy.other->GetNode().name = "twin";
  TakeCalls();
  copy.onPoke();
  EXPECT_THAT(TakeCalls(), ElementsAre("twin poked"));
}

TEST_F(LifetimeTest, ReparentingKeepsTheWorldPoseAndToleratesScaleZero) {
  Node& parent = Spawn(R"({"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2})");
  Node& node = Spawn(R"({"position": [5, 2, 3], "rotation": [-20, -90, 10]})");
  // The world offset (4, 0, 0), turned back by 90 degrees about Y and halved by the parent's
  // scale, gives (0, 0, 2). The angles -20 and -90 read back as 340 and 270.
  node.SetParent(&parent);
  EXPECT_LT(glm::distance(node.LocalPosition(), Vec3(0, 0, 2)), 1e-4f);
  EXPECT_LT(glm::distance(node.Euler(), Vec3(340, 270, 10)), 1e-3f);

  // No local pose can keep the world pose under scale 0. The position falls to zero, and the local
  // scale stays at the 0.5 it got under the first parent.
  node.SetParent(&Spawn(R"({"scale": 0})"));
  EXPECT_EQ(node.LocalPosition(), kZero);
  EXPECT_EQ(node.LocalScale(), Vec3(0.5f));
}

TEST_F(LifetimeTest, ATapBetweenTwoFramesGetsAFrameForEachHalf) {
  // Both halves arrive before a frame runs, and each must still be seen in a frame of its own.
  Input::ReportTouch(0, TouchPhase::Began, {1, 1});
  Input::ReportTouch(0, TouchPhase::Ended, {1, 1});
  for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
    RunFrames(1);
    EXPECT_EQ(Input::Touches().at(0).phase, phase);
  }
  RunFrames(1);
  EXPECT_THAT(Input::Touches(), IsEmpty());
}

}  // namespace
}  // namespace engine
