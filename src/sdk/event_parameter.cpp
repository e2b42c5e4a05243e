/*
 * Writes an event value as text, whichever type it holds.
 */
#include "sdk/event_parameter.h"

#include <fmt/core.h>

namespace sdk {

std::string EventParameter::ValueText() const {
  return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

}  // namespace sdk
