#pragma once

#include "engine/scene/action_call.h"
#include "game/prelude.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

class Timer;
class UIProgressBar;
struct TimerConfig;

// Shows a persisted count-down at each tick of the `TickTimer` on its node, and starts it from a button.
class UITimer final : public Component {
 public:
  static constexpr int kNoTimer = -1;

  FIELDS(timerId, finishedText, timeText, startButton, progressBar, bufferProgressBar, inverse, onStart, isActive)

  // Given none, it stops listening to the timer it has but goes on showing it.
  void SetTimer(Timer* newTimer);
  [[nodiscard]] Timer* GetTimer() const { return timer; }
  // These two need a timer. It is finished from the very tick of its end.
  [[nodiscard]] bool IsFinished() const;
  // Whole seconds; negative after the end.
  [[nodiscard]] float RemainingTime() const;

  void OnTimerStarted();
  void OnTimerEnded() { UpdateUI(); }
  void OnTick();
  void UpdateUI();

  void AfterRead(const Reader& in) const;

  // Whether the start button may be used at all.
  bool isActive = true;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void StartTimer();
  void ShowTime();
  void ShowProgress(const TimerConfig& config);

  int timerId = kNoTimer;
  Ref<Label> timeText;
  // These four are optional.
  Ref<Label> finishedText;
  Ref<Button> startButton;
  Ref<UIProgressBar> progressBar;
  Ref<UIProgressBar> bufferProgressBar;
  bool inverse = false;
  std::vector<ActionCall> onStart;
  Ref<Timer> timer;
};

}  // namespace game
