#pragma once

#include <any>
#include <functional>

#include "game/prelude.h"

namespace game {

// Names one request to an `Executer`. It is empty when nothing was scheduled.
class InvokeId {
 public:
  InvokeId() = default;
  explicit InvokeId(RoutineHandle routine) : routine(std::move(routine)) {}

  explicit operator bool() const { return routine.has_value(); }

 private:
  friend class Executer;
  std::optional<RoutineHandle> routine;
};

// One step of a sequence: a wait in game time, then a call.
struct Executable {
  float delay = 0;
  std::function<void()> action;
};

// Runs calls later on behalf of a component, which holds it as `Executer executer{this};`. No call is made inside the
// request, and none once the owner has been deactivated or destroyed.
class Executer {
 public:
  using Action = std::function<void()>;
  using Condition = std::function<bool()>;
  using Parameters = std::vector<std::any>;
  using ParameterAction = std::function<void(const Parameters&)>;

  // Without an owner it schedules nothing.
  explicit Executer(Component* owner) : owner(owner) {}

  InvokeId ExecuteSequences(std::vector<Executable> executables);
  // At least one frame.
  InvokeId DelayExecuteByFrame(int frame, Action lambda);

  InvokeId DelayExecute(float seconds, Action lambda);
  InvokeId DelayExecute(float seconds, std::vector<Action> lambdas);
  InvokeId DelayExecute(float seconds, ParameterAction lambda, Parameters parameters);
  // `methodName` is one of the owner's registered actions; any other name schedules nothing.
  InvokeId DelayExecute(float seconds, std::string_view methodName, std::string_view parameter = {});

  InvokeId DelayExecuteUnscale(float seconds, Action lambda);
  InvokeId DelayExecuteUnscale(float seconds, std::vector<Action> lambdas);

  // Tests `condition` once a frame, from the next one on.
  InvokeId ConditionExecute(Condition condition, ParameterAction lambda, Parameters parameters = {});
  InvokeId ConditionExecute(Condition condition, std::string_view methodName, std::string_view parameter = {});

  void StopExecute(const InvokeId& id);
  // Also ends the routines that the owner started by other means.
  void StopAllExecute();

 private:
  InvokeId Start(Routine routine);
  [[nodiscard]] Action FindMethod(std::string_view methodName, std::string_view parameter) const;

  Ref<Component> owner;
};

}  // namespace game
