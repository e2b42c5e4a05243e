#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum.h"

namespace engine {

// A counted trigger gives one transition for each firing; a plain one forgets how often it was fired.
ENUM(ParameterKind, Integer, Float, Bool, Trigger, CountedTrigger);

// The 32-bit FNV-1a hash of the name.
[[nodiscard]] constexpr int ParameterId(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
  return static_cast<int>(hash);
}

struct Parameter {
  [[nodiscard]] bool IsTrigger() const {
    return kind == ParameterKind::Trigger || kind == ParameterKind::CountedTrigger;
  }

  int id = 0;
  ParameterKind kind = ParameterKind::Integer;
  // For a trigger, the firings that are waiting.
  float value = 0;
};

// A test of one parameter, which it knows by its place among the graph's.
struct Condition {
  enum class Test { Equal, NotEqual, Greater, Less };

  int parameter = 0;
  Test test = Test::NotEqual;
  float operand = 0;
};

// The values that steer one animator.
class Parameters {
 public:
  Parameters() = default;
  explicit Parameters(std::vector<Parameter> declared) : values(std::move(declared)) {}

  void Set(int id, float value);
  void Fire(int id);
  [[nodiscard]] float Get(int id);

  [[nodiscard]] float At(int place) const { return values[place].value; }
  [[nodiscard]] bool Meet(std::span<const Condition> conditions) const;
  // Takes one firing off each trigger that the conditions test.
  void Consume(std::span<const Condition> conditions);
  void Clear(std::span<const int> places);
  void ClearTriggers();

 private:
  [[nodiscard]] Parameter* Find(int id);

  std::vector<Parameter> values;
};

}  // namespace engine
