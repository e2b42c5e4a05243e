/*
 * Connects a timer to labels, bars and a start button. OnCreate finds the timer by id, or SetTimer
 * supplies one; while the widget is enabled, each tick lets the timer check for its end and then
 * redraws. The timer's own start event also runs the configured onStart calls and redraws. Without
 * a timer, ticks and the button do nothing.
 */
#include "game/screens/widgets/ui_timer.h"

#include "engine/content/unset_reference.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "game/data/save/user_timer.h"
#include "game/data/settings/timer_setting.h"
#include "game/framework/helpers/helper.h"
#include "game/framework/timing/tick_timer.h"
#include "game/screens/widgets/ui_progress_bar.h"

namespace game {

REGISTER_COMPONENT(UITimer, ACTION(OnTimerEnded), ACTION(UpdateUI));

void UITimer::SetTimer(Timer* newTimer) {
  // Removing the old listener first means that setting the same timer again does not make it heard
  // twice.
  if (timer) timer->OnStart.Remove(this);
  if (!newTimer) return;
  timer = newTimer;
  timer->OnStart += {this, &UITimer::OnTimerStarted};
}

bool UITimer::IsFinished() const { return timer->RemainingTime() <= 0; }

// The division drops the fraction, so with 0.4 seconds left this gives 0 while IsFinished is still
// false.
float UITimer::RemainingTime() const {
  const std::int64_t wholeSeconds = timer->RemainingTime() / TimeSpan::kTicksPerSecond;
  return static_cast<float>(wholeSeconds);
}

void UITimer::OnTimerStarted() {
  for (const ActionCall& call : onStart) call();
  UpdateUI();
}

void UITimer::OnTick() {
  if (timer) timer->CheckEnd();
  UpdateUI();
}

void UITimer::UpdateUI() {
  if (!timer) return;
  ShowTime();
  if (const TimerConfig* config = timer->Config()) ShowProgress(*config);
}

void UITimer::AfterRead(const Reader& in) const {
  in.Require(GetNode().Get<TickTimer>(), "a timer widget needs a TickTimer");
  UnsetReference::Refuse(*this, in, {"finishedText", "startButton", "progressBar", "bufferProgressBar"});
}

void UITimer::OnCreate() {
  if (startButton) startButton->clicked += {this, &UITimer::StartTimer};
  if (timerId != kNoTimer) SetTimer(UserTimer::Ins()->FindOrCreate(timerId));
}

void UITimer::OnEnable() { GetNode().Get<TickTimer>()->onTick += {this, &UITimer::OnTick}; }

void UITimer::OnDisable() {
  if (auto* ticker = GetNode().Get<TickTimer>()) ticker->onTick.Remove(this);
}

void UITimer::StartTimer() {
  if (timer) timer->Start();
}

void UITimer::ShowTime() {
  timeText->SetText(Helper::ToHourFormat(static_cast<std::int64_t>(RemainingTime())) + "s");
  timeText->GetNode().SetActive(!IsFinished());
  if (finishedText) finishedText->GetNode().SetActive(IsFinished());
}

void UITimer::ShowProgress(const TimerConfig& config) {
  // Time past the end is negative and would push the bars beyond their range.
  const float remaining = std::max(0.0f, RemainingTime());
  const auto duration = static_cast<float>(config.duration);
  const float longest = config.expandable ? static_cast<float>(config.maxDuration) : duration;

  // An expandable timer may be started while running if one more duration stays below the maximum.
  // With a duration of 60 and a maximum of 180, 100 remaining allows it (160), but 120 does not
  // (180).
  const bool canStart = config.expandable ? remaining + duration < longest : IsFinished();
  if (startButton) startButton->interactable = isActive && canStart;
  if (progressBar) progressBar->SetPercent((inverse ? remaining : duration - remaining) / longest);
  // Previews the bar after one more start: 160 / 180 in that case. Other timers have longest equal
  // to duration, so this is skipped for them.
  if (bufferProgressBar && duration < longest) bufferProgressBar->SetPercent((remaining + duration) / longest);
}

}  // namespace game
