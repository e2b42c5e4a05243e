/*
 * Reads the system's clock and time zone and converts both to the engine's ticks.
 */
#include "platform/system_clock.h"

#include <chrono>
#include <ctime>

namespace platform {
namespace {

using engine::DateTime;
using engine::TimeSpan;
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;

// The cast drops whatever is finer than a tick.
TimeSpan ToTimeSpan(auto duration) { return {std::chrono::duration_cast<Ticks>(duration).count()}; }

}  // namespace

DateTime SystemClock::UtcNow() const {
  return DateTime::UnixEpoch() + ToTimeSpan(std::chrono::system_clock::now().time_since_epoch());
}

TimeSpan SystemClock::LocalOffset() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // Seconds east of UTC with daylight saving included: two hours ahead gives 7200.
  return ToTimeSpan(std::chrono::seconds(local.tm_gmtoff));
}

}  // namespace platform
