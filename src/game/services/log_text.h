// The forms in which the services' log lines show values.
#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

#include "engine/core/date_time.h"

namespace game {

[[nodiscard]] constexpr std::string_view BoolText(bool value) { return value ? "True" : "False"; }

[[nodiscard]] inline std::string ShortTimeText(engine::DateTime moment) {
  return fmt::format("{:02}:{:02}", moment.Hour(), moment.Minute());
}

[[nodiscard]] inline std::string ShortDateTimeText(engine::DateTime moment) {
  return fmt::format("{:04}-{:02}-{:02} {}", moment.Year(), moment.Month(), moment.Day(), ShortTimeText(moment));
}

}  // namespace game
