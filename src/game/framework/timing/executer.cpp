/*
 * Turns requests for later calls into routines that the owner component runs. Each request chooses
 * a wait and passes its routine to Start, whose id can later stop it. One routine waits once and
 * then makes all its calls, one counts frames, and one alternates waits and calls.
 */
#include "game/framework/timing/executer.h"

#include "engine/scene/registry.h"

namespace game {
namespace {

// The arguments are taken by value because the routine outlives the request; references to the
// caller's objects could dangle after the first wait.
template <class Wait>
Routine CallAfter(Wait wait, std::vector<Executer::Action> actions) {
  co_await wait;
  for (const Executer::Action& action : actions) action();
}

Routine CallAfterFrames(int frames, Executer::Action action) {
  // The wait comes before the test, so a count of 0 or less still waits one frame, and 3 waits
  // three.
  do {
    co_await NextFrame();
  } while (--frames > 0);
  action();
}

Routine CallInSequence(std::vector<Executable> steps) {
  for (const Executable& step : steps) {
    // Each delay starts after the previous call, so they add up: steps with delays of 1 and 2
    // seconds run about 1 and 3 seconds after the start.
    co_await Seconds(step.delay);
    step.action();
  }
}

}  // namespace

InvokeId Executer::ExecuteSequences(std::vector<Executable> executables) {
  return Start(CallInSequence(std::move(executables)));
}

InvokeId Executer::DelayExecuteByFrame(int frame, Action lambda) {
  return Start(CallAfterFrames(frame, std::move(lambda)));
}

InvokeId Executer::DelayExecute(float seconds, Action lambda) {
  return DelayExecute(seconds, std::vector{std::move(lambda)});
}

InvokeId Executer::DelayExecute(float seconds, std::vector<Action> lambdas) {
  return Start(CallAfter(Seconds(seconds), std::move(lambdas)));
}

InvokeId Executer::DelayExecute(float seconds, ParameterAction lambda, Parameters parameters) {
  // Binding the parameters to the call gives an action without arguments, which the simpler
  // overload can schedule.
  return DelayExecute(seconds, std::bind_front(std::move(lambda), std::move(parameters)));
}

InvokeId Executer::DelayExecute(float seconds, std::string_view methodName, std::string_view parameter) {
  // The name is looked up now, not when the wait ends, so an unknown one shows at once as an empty
  // id.
  Action method = FindMethod(methodName, parameter);
  return method ? DelayExecute(seconds, std::move(method)) : InvokeId();
}

InvokeId Executer::DelayExecuteUnscale(float seconds, Action lambda) {
  return DelayExecuteUnscale(seconds, std::vector{std::move(lambda)});
}

InvokeId Executer::DelayExecuteUnscale(float seconds, std::vector<Action> lambdas) {
  // Waits in real time, where DelayExecute waits in game time.
  return Start(CallAfter(RealSeconds(seconds), std::move(lambdas)));
}

InvokeId Executer::ConditionExecute(Condition condition, ParameterAction lambda, Parameters parameters) {
  return Start(CallAfter(Until(condition), {std::bind_front(std::move(lambda), std::move(parameters))}));
}

InvokeId Executer::ConditionExecute(Condition condition, std::string_view methodName, std::string_view parameter) {
  Action method = FindMethod(methodName, parameter);
  return method ? Start(CallAfter(Until(condition), {std::move(method)})) : InvokeId();
}

void Executer::StopExecute(const InvokeId& id) {
  if (id) id.routine->Stop();
}

void Executer::StopAllExecute() {
  if (owner) owner->StopAllRoutines();
}

InvokeId Executer::Start(Routine routine) {
  return owner ? InvokeId(owner->StartRoutine(std::move(routine))) : InvokeId();
}

Executer::Action Executer::FindMethod(std::string_view methodName, std::string_view parameter) const {
  const ComponentAction* action = owner ? FindAction(*owner, methodName) : nullptr;
  if (!action) return nullptr;
  // The parameter is copied into a string because the text behind the view may be gone when the
  // call is made.
  return [action, target = owner, argument = std::string(parameter)] { action->invoke(*target, argument); };
}

}  // namespace game
