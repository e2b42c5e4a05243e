/*
 * Tests delayed calls, countdowns and tick timers against a clock that moves only as frames are
 * run. The Executer tests write to the notes of one Scheduler, so the text shows which calls came
 * and in what order. The timer tests use the shared TimeCounter, TickTimer and the pair of
 * UserTimer and TimerListener. Many cases set the time scale to 0 or stop just short of a due
 * time, to tell game time from real time and early calls from punctual ones.
 */
#include "engine/scene/registry.h"
#include "game/data/save/user_timer.h"
#include "game/framework/timing/executer.h"
#include "game/framework/timing/tick_timer.h"
#include "game/framework/timing/time_counter.h"
#include "game/framework/timing/timer_listener.h"
#include "support/test_world.h"

namespace game {
namespace {

using TimeDefine = TimeCounter::TimeDefine;

struct Notebook : Component {
  void Note(const std::string& text) { notes += text; }
  std::string notes;
};
// Note is registered here and not for Scheduler, so a call by name on a Scheduler has to find it
// through the base class.
REGISTER_COMPONENT(Notebook, ACTION(Note));

struct Scheduler : Notebook {
  Executer executer{this};
};
REGISTER_COMPONENT(Scheduler);

class ExecuterTest : public testing_support::WorldTest {
 protected:
  Executer::Action Noting(const char* text) {
    return [this, text] { owner.Note(text); };
  }

  Scheduler& owner = Node::Create("Owner").Add<Scheduler>();
  Executer& executer = owner.executer;
};

TEST_F(ExecuterTest, CountsAtLeastOneFrame) {
  executer.DelayExecuteByFrame(3, Noting("3"));
  executer.DelayExecuteByFrame(1, Noting("1"));
  executer.DelayExecuteByFrame(0, Noting("0"));
  // The text is compared before each frame: nothing at first, then both 1 and 0 after one frame,
  // as a delay of 0 counts as 1. Calls due in the same frame keep the order in which they were
  // made.
  for (const char* expected : {"", "10", "10", "103"}) {
    EXPECT_EQ(owner.notes, expected);
    RunFrames(1);
  }
}

TEST_F(ExecuterTest, OnlyUnscaledCallsComeWhileGameTimeStandsStill) {
  Time::SetScale(0);
  executer.DelayExecute(1, {Noting("a"), Noting("b")});
  executer.DelayExecuteUnscale(1, Noting("real"));
  RunSeconds(2);
  EXPECT_EQ(owner.notes, "real");
  Time::SetScale(1);
  RunSeconds(1.1f);
  EXPECT_EQ(owner.notes, "realab");
}

TEST_F(ExecuterTest, EachStepOfASequenceWaitsFromTheOneBefore) {
  // The delays add up: a at 1 second, b straight after it, c at 1 + 0 + 2 = 3. The checks at 2.9
  // and 3.1 seconds stand on either side.
  executer.ExecuteSequences({{1, Noting("a")}, {0, Noting("b")}, {2, Noting("c")}});
  RunSeconds(2.9f);
  EXPECT_EQ(owner.notes, "ab");
  RunSeconds(0.2f);
  EXPECT_EQ(owner.notes, "abc");
}

TEST_F(ExecuterTest, CallsInheritedActionsByNameAndPassesParameters) {
  bool isReady = false;
  // An unknown name schedules nothing, and the returned handle is false.
  EXPECT_FALSE(executer.DelayExecute(0, "Missing"));
  executer.DelayExecute(0, "Note", "named");
  // any_cast needs the exact stored type, which for the literal "!" is const char*; asking for a
  // std::string would throw.
  const auto noteFirst = [&](const Executer::Parameters& values) { owner.Note(std::any_cast<const char*>(values[0])); };
  executer.ConditionExecute([&] { return isReady; }, noteFirst, {"!"});
  RunFrames(3);
  EXPECT_EQ(owner.notes, "named");
  isReady = true;
  RunFrames(3);
  EXPECT_EQ(owner.notes, "named!");
}

TEST_F(ExecuterTest, StoppedCallsNeverCome) {
  executer.DelayExecute(2, Noting("deactivated"));
  executer.DelayExecute(1, Noting("kept"));
  executer.StopExecute(executer.DelayExecute(1, Noting("stopped")));
  // An Executer without an owner still returns a handle, and stopping that must do no harm.
  executer.StopExecute(Executer(nullptr).DelayExecute(1, Noting("ownerless")));
  RunSeconds(1.5f);
  // Due at 2 seconds, the first call is lost when its node is switched off at 1.5. Switching the
  // node on again does not bring it back.
  owner.GetNode().SetActive(false);
  owner.GetNode().SetActive(true);
  RunSeconds(1);
  EXPECT_EQ(owner.notes, "kept");
}

class TimersTest : public testing_support::WorldTest {
 protected:
  TimeCounter& counter = *TimeCounter::Ins();
};

TEST_F(TimersTest, ACountDownShowsNeitherDaysNorASign) {
  // 3 hours less 5370 seconds leaves 5430, or 1:30:30. 30 hours less 1 second is 29:59:59, shown
  // without its day as 5:59:59. The last case is 10 seconds past its end and shows them without a
  // minus.
  const struct {
    double secondsAgo;
    int hours;
    const char* text;
  } cases[] = {{5370, 3, "1:30:30"}, {1, 30, "5:59:59"}, {3610, 1, "0:00:10"}};
  for (const auto& c : cases) {
    counter.TimeDecreaseStart("spin", DateTime::UtcNow() - TimeSpan::FromSeconds(c.secondsAgo), c.hours, {});
    EXPECT_EQ(counter.GetTime("spin"), c.text);
  }
  EXPECT_EQ(counter.GetTime("unknown"), "");
}

TEST_F(TimersTest, AnEndedCountDownCallsBackFromItsSecondStepUntilStopped) {
  Time::SetScale(0);
  int calls = 0;
  const auto stopOnSecondCall = [&] {
    if (++calls == 2) counter.StopTimeCount("spin");
  };
  // The countdown ended four hours ago, yet nothing is called in the first 0.9 seconds. With game
  // time at a standstill the steps still come, and stopping from within the callback holds the
  // count at 2.
  counter.TimeDecreaseStart("spin", DateTime::UtcNow() - TimeSpan::FromHours(5), 1, {this, stopOnSecondCall});
  RunSeconds(0.9f);
  EXPECT_EQ(calls, 0);
  RunSeconds(5);
  EXPECT_EQ(calls, 2);
}

TEST_F(TimersTest, RestartingATimerReplacesItsRoutineAndNoOther) {
  counter.TimeStart("first", TimeDefine::Time_Inscrease);
  counter.TimeStart("second", TimeDefine::Time_Inscrease);
  counter.TimeStart("midnight", TimeDefine::Time_Count_New_Day);
  // The test clock stands at noon, so twelve hours remain until midnight.
  EXPECT_EQ(counter.Find("midnight")->time, 12 * 3600);
  RunSeconds(2.2f);
  counter.TimeStart("first", TimeDefine::Time_Inscrease);
  RunSeconds(1.2f);
  // The first timer was restarted at 2.2 seconds and has run for 1.2, while the second has run on
  // for 3.4.
  EXPECT_EQ(counter.GetTime("first"), "1");
  EXPECT_EQ(counter.GetTime("second"), "3");
}

TEST_F(TimersTest, TicksAreCountedFromTheFrameOfTheLastTick) {
  auto& timer = Node::Create("Ticker").Add<TickTimer>();
  timer.interval = 0.25f;
  std::vector<int> frames;
  int frame = 0;
  timer.onTick += {this, [&] { frames.push_back(frame); }};
  for (; frame < 8; ++frame) RunFrames(1, 0.1f);
  // The first tick comes in frame 0. With frames of 0.1 an interval of 0.25 is passed after three
  // of them, and the extra 0.05 is not carried over; if it were, the third tick would fall in
  // frame 5 instead of 6.
  EXPECT_EQ(frames, (std::vector{0, 3, 6}));
}

TEST_F(TimersTest, TheListenerEndsATimerThatRunsOut) {
  // The setting is written before the timer is created, since its two seconds come from there.
  WriteContent("TimerSetting", R"({"timers": [{"id": 1, "name": "gift", "duration": 2}]})");
  Timer& timer = *UserTimer::Ins()->FindOrCreate(1);
  int ends = 0;
  timer.OnEnded += {this, [&] { ++ends; }};
  timer.Start();
  TimerListener::Ins()->Listen(timer);
  RunSeconds(1.5f);
  EXPECT_EQ(ends, 0);
  RunSeconds(1.5f);
  EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace game
