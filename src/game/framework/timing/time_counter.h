#pragma once

#include <deque>

#include "engine/core/date_time.h"
#include "game/framework/singleton/singleton.h"

namespace game {

// One named timer. Each of its routines steps once per second of real time until it is stopped.
class TimeClass {
 public:
  explicit TimeClass(std::string_view name) : nameTime(name) {}

  // Whether `timeReset` hours have passed since `startTime`, in UTC.
  [[nodiscard]] static bool IsDone(DateTime startTime, int timeReset);
  void ResetTime() { time = 0; }

  Routine CountDecreaseTime(DateTime startTime, int timeReset);
  Routine CountInscreaseTime();
  Routine CountTimeToNewDay();

  std::string nameTime;
  // A count-down's whole hours elapsed, a count-up's seconds, or the seconds left to midnight.
  int time = 0;
  std::string timeTxt;
  RoutineHandle TimeCount;
  Callback<int> OnTimeChange;
  // Called on every step after a count-down's end, until the timer is stopped.
  Callback<> OnEndTime;
};

// Keeps named timers that go on through slow motion and while game time stands still.
class TimeCounter : public SingletonMono<TimeCounter> {
 public:
  MEMBER_ENUM(TimeDefine, Time_Inscrease, Time_Descrease, Time_Count_New_Day);

  // Starts or restarts a count-up or a new-day count; `Time_Descrease` only stops the timer.
  void TimeStart(std::string_view name, TimeDefine timeDefine);
  // Starts or restarts a count-down that ends `timeReset` hours after `timeStart`, in UTC. `callback` is first called
  // on the second step, however long ago the end was.
  void TimeDecreaseStart(std::string_view name, DateTime timeStart, int timeReset, Callback<> callback);
  // Also clears the timer's callbacks.
  void StopTimeCount(std::string_view name);
  // Empty for an unknown name.
  [[nodiscard]] std::string GetTime(std::string_view name);
  [[nodiscard]] TimeClass* Find(std::string_view name);

 private:
  TimeClass& Rewind(std::string_view name);

  std::deque<TimeClass> lstTime;
};

}  // namespace game
