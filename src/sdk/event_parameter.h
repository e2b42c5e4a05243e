#pragma once

#include <variant>

#include "sdk/prelude.h"

namespace sdk {

// One named value of an analytics event.
struct EventParameter {
  using Value = std::variant<std::int64_t, double, std::string>;

  [[nodiscard]] std::string ValueText() const;

  std::string name;
  Value value;
};

// The order is part of an event.
using EventParameters = std::vector<EventParameter>;

}  // namespace sdk
