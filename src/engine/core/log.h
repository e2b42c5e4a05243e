#pragma once

#include <fmt/core.h>

#include <string_view>

#include "engine/core/callback.h"

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The run's log. Lines go to stderr while it is enabled, and always to the listeners.
class Log {
 public:
  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  static void Write(LogLevel level, std::string_view line);

  static void SetEnabled(bool isEnabled);
  [[nodiscard]] static bool IsEnabled();
  [[nodiscard]] static Event<LogLevel, std::string_view>& OnLine();
};

// Ends the program over a broken invariant: a fault of the code, never of a file or of the player.
[[noreturn]] void Fatal(std::string_view reason);

}  // namespace engine
