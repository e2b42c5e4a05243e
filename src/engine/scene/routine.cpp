/*
 * Runs routines over frames. RoutineRun::Start enters a routine and resumes it up to its first
 * wait; a co_await either records a wait through Suspend or puts an inner routine on the run's
 * stack. ResumeAll then resumes the runs whose wait is over and drops those that have ended.
 */
#include "engine/scene/routine.h"

#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/scene/routine_run.h"

namespace engine {
namespace {

using Moment = RoutineRun::Moment;

struct Routines {
  std::vector<std::shared_ptr<RoutineRun>> runs;
};

std::suspend_always Suspend(RoutineRun* run, RoutineRun::Wait wait) {
  run->WaitFor(std::move(wait));
  return {};
}

}  // namespace

std::suspend_always Routine::promise_type::await_transform(Seconds wait) const {
  return Suspend(run, {.gameTime = Time::Now() + wait.count});
}

std::suspend_always Routine::promise_type::await_transform(RealSeconds wait) const {
  return Suspend(run, {.realTime = Time::RealNow() + wait.count});
}

std::suspend_always Routine::promise_type::await_transform(NextFrame /*wait*/) const { return Suspend(run, {}); }

std::suspend_always Routine::promise_type::await_transform(EndOfFrame /*wait*/) const {
  return Suspend(run, {.moment = Moment::EndOfFrame});
}

std::suspend_always Routine::promise_type::await_transform(const Until& wait) const {
  return Suspend(run, {.condition = wait.condition});
}

std::suspend_always Routine::promise_type::await_transform(Routine&& inner) const {
  // Sets no wait, so the loop in Resume goes straight on with the inner routine, now on top of the
  // stack.
  run->Enter(std::move(inner));
  return {};
}

bool RoutineHandle::IsRunning() const {
  const std::shared_ptr<RoutineRun> started = run.lock();
  return started && started->IsRunning();
}

void RoutineHandle::Stop() const {
  if (const std::shared_ptr<RoutineRun> started = run.lock()) started->Stop();
}

RoutineHandle RoutineRun::Start(Component& host, Routine routine) {
  const auto run = std::make_shared<RoutineRun>(host);
  PerRun<Routines>().runs.push_back(run);
  run->Enter(std::move(routine));
  run->Resume();
  return RoutineHandle(run);
}

void RoutineRun::ResumeAll(Moment moment) {
  auto& runs = PerRun<Routines>().runs;
  // The count is taken first, so a routine started by a resumed one is left for a later pass; the
  // index stays good when that start makes the vector grow.
  for (std::size_t i = 0, count = runs.size(); i < count; ++i) {
    if (runs[i]->IsDue(moment)) runs[i]->Resume();
  }
  std::erase_if(runs, [](const auto& run) { return !run->IsRunning(); });
}

void RoutineRun::Enter(Routine inner) {
  inner.handle.promise().run = this;
  stack.push_back(std::move(inner));
}

void RoutineRun::WaitFor(Wait next) {
  wait = std::move(next);
  waitFrame = Time::Frame();
  isWaiting = true;
}

bool RoutineRun::IsDue(Moment moment) const {
  if (wait.moment != moment || !IsRunning()) return false;
  if (moment != Moment::Update) return true;
  return Time::Frame() > waitFrame && Time::Now() >= wait.gameTime && Time::RealNow() >= wait.realTime &&
         (!wait.condition || wait.condition());
}

void RoutineRun::Resume() {
  isWaiting = false;
  while (!isWaiting && IsRunning()) {
    // A copy of the handle, since an inner routine entered during the resume may move the stack's
    // storage. The outer routine is then not done and stays below; it goes on once the inner one
    // is popped.
    const Routine::Handle innermost = stack.back().handle;
    innermost.resume();
    if (innermost.done()) stack.pop_back();
    if (stack.empty()) Stop();
  }
}

}  // namespace engine
