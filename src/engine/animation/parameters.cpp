/*
 * Holds an animator's parameter values, all as floats. Set, Fire and Get search by id, while Meet,
 * Consume and Clear take places directly, so `values` must keep the order in which the graph lists
 * its parameters.
 */
#include "engine/animation/parameters.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {
namespace {

bool Passes(float value, const Condition& condition) {
  switch (condition.test) {
    case Condition::Test::Equal:
      return value == condition.operand;
    case Condition::Test::NotEqual:
      return value != condition.operand;
    case Condition::Test::Greater:
      return value > condition.operand;
    case Condition::Test::Less:
      return value < condition.operand;
  }
  return false;
}

}  // namespace

void Parameters::Set(int id, float value) {
  if (Parameter* parameter = Find(id)) parameter->value = value;
}

void Parameters::Fire(int id) {
  Parameter* trigger = Find(id);
  // Three calls leave a counted trigger at 3, enough for three transitions, and a plain one at 1.
  if (trigger) trigger->value = trigger->kind == ParameterKind::CountedTrigger ? trigger->value + 1 : 1;
}

float Parameters::Get(int id) {
  const Parameter* parameter = Find(id);
  return parameter ? parameter->value : 0;
}

// An empty list is met.
bool Parameters::Meet(std::span<const Condition> conditions) const {
  return std::ranges::all_of(conditions, [this](const Condition& each) { return Passes(At(each.parameter), each); });
}

void Parameters::Consume(std::span<const Condition> conditions) {
  for (const Condition& condition : conditions) {
    Parameter& parameter = values[condition.parameter];
    // A condition such as "!Jump" matches at 0; without the check the trigger would drop to -1 and
    // then count as set.
    if (parameter.IsTrigger() && parameter.value > 0) --parameter.value;
  }
}

// Drops a counted trigger's whole count, where Consume takes one per condition.
void Parameters::Clear(std::span<const int> places) {
  for (const int place : places) values[place].value = 0;
}

void Parameters::ClearTriggers() {
  for (Parameter& parameter : values) {
    if (parameter.IsTrigger()) parameter.value = 0;
  }
}

Parameter* Parameters::Find(int id) {
  const auto found = std::ranges::find(values, id, &Parameter::id);
  if (found != values.end()) return &*found;
  Log::Error("The animator has no parameter with the id {}", id);
  return nullptr;
}

}  // namespace engine
