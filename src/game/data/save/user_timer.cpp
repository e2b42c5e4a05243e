/*
 * Stores each timer as an end time in ticks and compares it with the clock when asked. Starting
 * sets the end and raises an event; `CheckEnd` turns a passed end into `Stop`, which raises
 * `OnEnded`.
 */
#include "game/data/save/user_timer.h"

#include "engine/core/date_time.h"
#include "game/data/find_by.h"
#include "game/data/settings/timer_setting.h"

namespace game {

Timer::Timer(const TimerConfig& config) : id(config.id) {}

const TimerConfig* Timer::Config() const { return TimerSetting::Ins()->Find(id); }

std::int64_t Timer::RemainingTime() const { return endTime - DateTime::Now().ticks; }

void Timer::Start() {
  if (const TimerConfig* config = Config()) Start(static_cast<float>(config->duration));
}

void Timer::Start(float duration) {
  const TimerConfig* config = Config();
  if (!config || (started && !config->expandable)) return;
  const std::int64_t now = DateTime::Now().ticks;
  const std::int64_t length = static_cast<std::int64_t>(duration) * TimeSpan::kTicksPerSecond;
  // An expandable timer adds to what is left: with 10 s to go, 20 s more ends it 30 s from now. If
  // its end has passed, it counts from now.
  endTime = (config->expandable ? std::max(endTime, now) : now) + length;
  const bool wasStarted = std::exchange(started, true);
  if (wasStarted) {
    OnExpand();
  } else {
    OnStart();
  }
}

// Raises `OnEnded` even for a timer that was not running.
void Timer::Stop() {
  started = false;
  endTime = DateTime::Now().ticks;
  OnEnded();
}

void Timer::CheckEnd() {
  if (started && Finished()) Stop();
}

Timer* UserTimer::FindOrCreate(int timerId) {
  if (Timer* timer = FindBy(timers, &Timer::Id, timerId)) return timer;
  const TimerConfig* config = TimerSetting::Ins()->Find(timerId);
  // List nodes stay in place, so pointers handed out earlier survive this addition.
  return config ? &timers.emplace_back(*config) : nullptr;
}

Timer* UserTimer::FindOrCreate(std::string_view name) {
  const TimerConfig* config = TimerSetting::Ins()->FindByName(name);
  return config ? FindOrCreate(config->id) : nullptr;
}

void UserTimer::OnLoad() {
  for (const TimerConfig& config : TimerSetting::Ins()->timers) FindOrCreate(config.id);
}

}  // namespace game
