#pragma once

#include <fmt/core.h>

#include "sdk/event_parameter.h"
#include "sdk/local/local_services.h"

namespace sdk {

// What the stand-ins share: the log of calls, the way they answer, and the outside world that they act out.
class StandIn : public Owner {
 protected:
  explicit StandIn(std::string_view serviceName) : serviceName(serviceName) {}

  // Writes one line to "services.log". Never hand it a key, a token or a user id.
  template <class... Args>
  void Record(fmt::format_string<Args...> format, Args&&... args) const {
    RecordLine(fmt::vformat(format, fmt::make_format_args(args...)));
  }
  // As " name=value" for each, without the value of one that identifies the device.
  [[nodiscard]] static std::string Describe(const EventParameters& parameters);
  // As " value", or nothing.
  template <class Number>
  [[nodiscard]] static std::string Describe(std::optional<Number> value) {
    return value ? fmt::format(" {}", *value) : "";
  }

  // Runs `answer` in a later frame, whatever the time scale; answers keep their order.
  void Later(std::function<void()> answer);

  [[nodiscard]] static const OutsideWorld& Outside() { return PerRun<OutsideWorld>(); }
  [[nodiscard]] static bool AdsCanLoad() { return Outside().isOnline && Outside().adOutcome != AdOutcome::NoFill; }

 private:
  void RecordLine(std::string_view call) const;

  std::string_view serviceName;
};

// Empties "services.log" for this run.
void BeginServiceLog();

}  // namespace sdk
