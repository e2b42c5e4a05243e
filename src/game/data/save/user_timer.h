#pragma once

#include <list>

#include "game/data/save/user_data.h"

namespace game {

struct TimerConfig;

// A count-down to a moment of the local clock, so it runs on while the game is closed. It does not end by itself:
// someone must call `CheckEnd`.
class Timer : public Owner {
 public:
  Timer() = default;
  explicit Timer(const TimerConfig& config);

  [[nodiscard]] int Id() const { return id; }
  // In ticks of the local clock.
  [[nodiscard]] std::int64_t EndTime() const { return endTime; }
  [[nodiscard]] bool Started() const { return started; }
  // Null for a timer that has left the settings; such a timer cannot be started.
  [[nodiscard]] const TimerConfig* Config() const;
  [[nodiscard]] bool Finished() const { return RemainingTime() < 0; }
  // In ticks; negative after the end.
  [[nodiscard]] std::int64_t RemainingTime() const;

  void Start();
  // For the whole seconds of `duration`. A running timer is extended if it is expandable, and else left alone.
  void Start(float duration);
  void Stop();
  void CheckEnd();

  Event<> OnStart;
  Event<> OnEnded;
  Event<> OnExpand;

  template <class List>
  void ListFields(List& list) {
    list.Add("Id, EndTime, Started", id, endTime, started);
  }

 private:
  int id = 0;
  std::int64_t endTime = 0;
  bool started = false;
};

// One timer for each that the settings name, or once named.
class UserTimer : public SavedRecord<UserTimer> {
 public:
  // Null when there is no such timer and no configuration to make one from.
  Timer* FindOrCreate(int timerId);
  Timer* FindOrCreate(std::string_view name);

  std::list<Timer> timers;
  FIELDS(timers)

 private:
  void OnLoad() override;
};

}  // namespace game
