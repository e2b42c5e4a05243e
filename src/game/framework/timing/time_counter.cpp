/*
 * Runs named clocks that update about once per real second. They count up, count down to a number
 * of hours after a start time, or give the seconds left until midnight UTC. TimeCounter looks a
 * timer up by name, or adds it, and stops its old routine before starting another. The routines
 * leave their results in the timer, where GetTime reads the text.
 */
#include "game/framework/timing/time_counter.h"

#include "engine/scene/registry.h"
#include "game/framework/helpers/list_ext.h"

namespace game {
namespace {

constexpr float kStepSeconds = 1;

// Shows neither whole days nor a sign.
std::string ClockText(TimeSpan span) {
  // A span of 26 hours therefore reads 2:00:00, and one of minus five seconds reads 0:00:05.
  const TimeSpan length{std::abs(span.ticks)};
  return fmt::format("{}:{:02}:{:02}", length.Hours(), length.Minutes(), length.Seconds());
}

int SecondsToMidnight(DateTime now) {
  constexpr std::int64_t kSecondsPerDay = TimeSpan::kTicksPerDay / TimeSpan::kTicksPerSecond;
  // Part seconds of the day are dropped before subtracting, so the result runs from 86400 at
  // midnight down to 1 in the last second and is never 0.
  return static_cast<int>(kSecondsPerDay - now.TimeOfDay().ticks / TimeSpan::kTicksPerSecond);
}

}  // namespace

REGISTER_COMPONENT(TimeCounter);

bool TimeClass::IsDone(DateTime startTime, int timeReset) {
  return (DateTime::UtcNow() - startTime).TotalHours() >= timeReset;
}

Routine TimeClass::CountDecreaseTime(DateTime startTime, int timeReset) {
  while (true) {
    const TimeSpan elapsed = DateTime::UtcNow() - startTime;
    // This holds the whole hours passed, while the text shows the time left. With a limit of 24
    // hours and 90 minutes gone, it is 1 and the text is 22:30:00. Both come from the clock on
    // each pass, so late wakes do not add up.
    time = static_cast<int>(elapsed.TotalHours());
    timeTxt = ClockText(TimeSpan::FromHours(timeReset) - elapsed);
    if (IsDone(startTime, timeReset)) OnEndTime();
    co_await RealSeconds(kStepSeconds);
  }
}

Routine TimeClass::CountInscreaseTime() {
  while (true) {
    // Waiting first puts the first report a second after the start. The count is of steps taken,
    // not of time read from a clock.
    co_await RealSeconds(kStepSeconds);
    timeTxt = std::to_string(++time);
    OnTimeChange(time);
  }
}

Routine TimeClass::CountTimeToNewDay() {
  while (true) {
    time = SecondsToMidnight(DateTime::UtcNow());
    OnTimeChange(time);
    co_await RealSeconds(kStepSeconds);
  }
}

void TimeCounter::TimeStart(std::string_view name, TimeDefine timeDefine) {
  TimeClass& timer = Rewind(name);
  if (timeDefine == TimeDefine::Time_Count_New_Day) timer.TimeCount = StartRoutine(timer.CountTimeToNewDay());
  if (timeDefine == TimeDefine::Time_Inscrease) timer.TimeCount = StartRoutine(timer.CountInscreaseTime());
}

void TimeCounter::TimeDecreaseStart(std::string_view name, DateTime timeStart, int timeReset, Callback<> callback) {
  TimeClass& timer = Rewind(name);
  timer.TimeCount = StartRoutine(timer.CountDecreaseTime(timeStart, timeReset));
  timer.OnEndTime = std::move(callback);
}

void TimeCounter::StopTimeCount(std::string_view name) {
  TimeClass* timer = Find(name);
  if (!timer) return;
  // The timer stays in the list with its text, so GetTime still gives the last value after a stop.
  timer->TimeCount.Stop();
  timer->OnTimeChange = nullptr;
  timer->OnEndTime = nullptr;
}

std::string TimeCounter::GetTime(std::string_view name) {
  const TimeClass* timer = Find(name);
  return timer ? timer->timeTxt : "";
}

TimeClass* TimeCounter::Find(std::string_view name) {
  return ArrayExt::Find(lstTime, [name](const TimeClass& timer) { return timer.nameTime == name; });
}

TimeClass& TimeCounter::Rewind(std::string_view name) {
  TimeClass* timer = Find(name);
  if (!timer) return lstTime.emplace_back(name);
  timer->ResetTime();
  // Without this the earlier routine would go on writing to the same timer beside the new one.
  timer->TimeCount.Stop();
  return *timer;
}

}  // namespace game
