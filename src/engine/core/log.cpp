/*
 * Sends log lines to stderr while the log is enabled and to the listeners either way, with the
 * switch and the listeners both kept per run.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/per_run.h"

namespace engine {
namespace {

struct LogState {
  bool isEnabled = false;
  Event<LogLevel, std::string_view> onLine;
};

std::string_view Prefix(LogLevel level) {
  return level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
}

void Print(std::string_view prefix, std::string_view line) {
  std::fputs(fmt::format("{}{}\n", prefix, line).c_str(), stderr);
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
  if (IsEnabled()) Print(Prefix(level), line);
  OnLine()(level, line);
}

void Log::SetEnabled(bool isEnabled) { PerRun<LogState>().isEnabled = isEnabled; }
bool Log::IsEnabled() { return PerRun<LogState>().isEnabled; }
Event<LogLevel, std::string_view>& Log::OnLine() { return PerRun<LogState>().onLine; }

void Fatal(std::string_view reason) {
  // Printed directly and not through `Log::Write`, so the reason shows even while the log is
  // disabled, and no listener runs before the abort.
  Print("fatal: ", reason);
  std::abort();
}

}  // namespace engine
