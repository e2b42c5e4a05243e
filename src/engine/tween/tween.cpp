/*
 * Keeps the running tweens of a run in one list and moves them on. The list owns each
 * `TweenState`, while a `Tween` holds only a weak pointer, so a handle neither prolongs a tween
 * nor dangles. `AdvanceAll` feeds time to `Advance`, which ends in `Show` or `Finish`; callbacks
 * run inside these and may start, kill or complete tweens. Ending a tween therefore only marks it,
 * and `AdvanceAll` drops it from the list after its loop.
 */
#include "engine/tween/tween.h"

#include "engine/core/per_run.h"
#include "engine/core/time.h"

namespace engine {

struct TweenState {
  [[nodiscard]] bool IsActive() const { return !isOver && target.IsAlive(); }

  void Advance(float step) {
    elapsed += step;
    if (elapsed < delay) return;
    // Counts passes since the delay, so 2.5 seconds elapsed with a delay of 1 and a length of 1
    // make 1.5: pass 1, half done. A length of 0 is not divided by; a counted tween then finishes
    // at its first step past the delay.
    const double passes = seconds > 0 ? (elapsed - delay) / seconds : std::max(loops, 1);
    if (loops != Tween::kForever && passes >= loops) return Finish();
    const double whole = std::floor(passes);
    Show(static_cast<int>(whole), static_cast<float>(passes - whole));
  }

  void Finish() {
    // Shows the end of the last pass, which under `Yoyo` with 2 loops is the start value again. If
    // the tween has not begun, this also runs its start callbacks first.
    Show(loops - 1, 1);
    // A callback inside `Show` may have killed the tween or its target. `isOver` is set before
    // `onComplete`, so completing it again from there does nothing.
    if (IsActive()) {
      isOver = true;
      onComplete();
    }
  }

  void Show(int pass, float t) {
    // Marked as begun before the callback runs, so that `onStart` cannot run twice. It may also
    // kill the tween, hence the check before `begin`.
    if (!std::exchange(hasBegun, true)) {
      onStart();
      if (IsActive() && begin) begin();
    }
    if (!IsActive() || !apply) return;
    const bool isReturning = loopType == LoopType::Yoyo && pass % 2 == 1;
    const float base = loopType == LoopType::Incremental ? static_cast<float>(pass) : 0;
    // Incremental passes add up: halfway through pass 2, linear easing gives 2.5.
    apply(base + Eased(ease, isReturning ? 1 - t : t));
    onUpdate();
  }

  Lifeline target;
  float seconds = 0;
  std::function<void()> begin;
  std::function<void(float)> apply;
  Ease ease = Ease::OutQuad;
  float delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool isRealTime = false;
  bool isOnPhysicsStep = false;
  Callback<> onStart;
  Callback<> onUpdate;
  Callback<> onComplete;

  std::int64_t firstFrame = 0;
  // Includes the delay.
  double elapsed = 0;
  bool hasBegun = false;
  bool isOver = false;
};

namespace {

// It is also the target of delayed calls, so that killing their owner's tweens leaves them alone.
struct Tweens : Owner {
  std::vector<std::shared_ptr<TweenState>> running;
};

}  // namespace

Tween Tween::Start(const Owner* target, float seconds, std::function<void()> begin, std::function<void(float)> apply) {
  auto state = std::make_shared<TweenState>();
  state->target = Lifeline(target);
  state->seconds = seconds;
  state->begin = std::move(begin);
  state->apply = std::move(apply);
  PerRun<Tweens>().running.push_back(state);
  return Tween(state);
}

void Tween::AdvanceAll(bool isPhysicsStep) {
  auto& running = PerRun<Tweens>().running;
  // Goes by index and a count taken beforehand, because callbacks can append to the list and move
  // its storage. Tweens started during the loop wait for the next call.
  for (std::size_t i = 0, count = running.size(); i < count; ++i) {
    TweenState& tween = *running[i];
    if (tween.isOnPhysicsStep != isPhysicsStep || !tween.IsActive() || Time::Frame() < tween.firstFrame) continue;
    const float step = tween.isRealTime && !isPhysicsStep ? Time::RealDelta() : Time::Delta();
    // With no time passed, not even `onStart` or `onUpdate` runs.
    if (step > 0) tween.Advance(step);
  }
  std::erase_if(running, [](const auto& tween) { return !tween->IsActive(); });
}

template <class Change>
Tween Tween::With(Change change) const {
  // The lock keeps the state alive while `change` runs, and an empty or ended tween is left
  // untouched.
  if (const std::shared_ptr<TweenState> tween = state.lock(); tween && tween->IsActive()) change(*tween);
  return *this;
}

Tween Tween::SetEase(Ease ease) const {
  return With([&](TweenState& tween) { tween.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
  return With([&](TweenState& tween) { tween.delay = seconds; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
  return With([&](TweenState& tween) {
    // Leaves `loops` at either `kForever` or 1 and above, which `Advance` and `Finish` count on; 0
    // becomes 1.
    tween.loops = count < 0 ? kForever : std::max(count, 1);
    tween.loopType = type;
  });
}

Tween Tween::InRealTime(bool isRealTime) const {
  return With([&](TweenState& tween) { tween.isRealTime = isRealTime; });
}

Tween Tween::OnPhysicsStep() const {
  return With([](TweenState& tween) { tween.isOnPhysicsStep = true; });
}

Tween Tween::OnStart(Callback<> callback) const {
  return With([&](TweenState& tween) { tween.onStart = std::move(callback); });
}

Tween Tween::OnUpdate(Callback<> callback) const {
  return With([&](TweenState& tween) { tween.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(Callback<> callback) const {
  return With([&](TweenState& tween) { tween.onComplete = std::move(callback); });
}

bool Tween::IsActive() const {
  const std::shared_ptr<TweenState> tween = state.lock();
  return tween && tween->IsActive();
}

void Tween::Kill() const {
  With([](TweenState& tween) { tween.isOver = true; });
}

void Tween::Complete() const {
  With([](TweenState& tween) {
    // An endless tween has no last pass to show.
    if (tween.loops != kForever) tween.Finish();
  });
}

void KillTweens(const Owner* target) {
  for (const auto& tween : PerRun<Tweens>().running) {
    if (tween->target.Get() == target) tween->isOver = true;
  }
}

Tween DelayedCall(float seconds, Callback<> callback) {
  // Has nothing to apply, so it only waits and completes. The first frame is the next one, so even
  // a delay of 0 never runs within the current frame.
  return Tween::Start(&PerRun<Tweens>(), seconds, nullptr, nullptr)
      .InRealTime()
      .OnComplete(std::move(callback))
      .With([](TweenState& tween) { tween.firstFrame = Time::Frame() + 1; });
}

}  // namespace engine
