#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A length of time in ticks of 100 ns.
struct TimeSpan {
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

  std::int64_t ticks = 0;

  [[nodiscard]] static TimeSpan FromSeconds(double seconds);
  [[nodiscard]] static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  [[nodiscard]] static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
  [[nodiscard]] static TimeSpan FromDays(double days) { return FromHours(days * 24); }

  [[nodiscard]] double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
  [[nodiscard]] double TotalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }
  [[nodiscard]] double TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }
  [[nodiscard]] double TotalDays() const { return static_cast<double>(ticks) / kTicksPerDay; }

  // The whole parts, each with the span's sign.
  [[nodiscard]] int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
  [[nodiscard]] int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
  [[nodiscard]] int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }

  friend auto operator<=>(TimeSpan, TimeSpan) = default;
  friend TimeSpan operator+(TimeSpan a, TimeSpan b) { return {a.ticks + b.ticks}; }
  friend TimeSpan operator-(TimeSpan a, TimeSpan b) { return {a.ticks - b.ticks}; }
};

// A moment, in ticks from the start of year 1. Comparisons and differences look at the ticks alone.
struct DateTime {
  enum class Kind { Unspecified, Utc, Local };

  std::int64_t ticks = 0;
  Kind kind = Kind::Unspecified;

  [[nodiscard]] static DateTime UtcNow();
  [[nodiscard]] static DateTime Now();
  [[nodiscard]] static DateTime FromDate(int year, int month, int day, Kind kind = Kind::Unspecified);
  [[nodiscard]] static DateTime UnixEpoch() { return FromDate(1970, 1, 1, Kind::Utc); }

  // ISO 8601, with all seven digits of the fraction, and "Z", the local offset or nothing, by kind.
  [[nodiscard]] std::string ToIso() const;
  [[nodiscard]] static std::optional<DateTime> ParseIso(std::string_view text);

  [[nodiscard]] DateTime Date() const { return {ticks - TimeOfDay().ticks, kind}; }
  [[nodiscard]] TimeSpan TimeOfDay() const { return {ticks % TimeSpan::kTicksPerDay}; }
  [[nodiscard]] int Year() const;
  [[nodiscard]] int Month() const;
  [[nodiscard]] int Day() const;
  [[nodiscard]] int Hour() const { return TimeOfDay().Hours(); }
  [[nodiscard]] int Minute() const { return TimeOfDay().Minutes(); }
  [[nodiscard]] int Second() const { return TimeOfDay().Seconds(); }

  friend bool operator==(DateTime a, DateTime b) { return a.ticks == b.ticks; }
  friend auto operator<=>(DateTime a, DateTime b) { return a.ticks <=> b.ticks; }
  friend DateTime operator+(DateTime date, TimeSpan span) { return {date.ticks + span.ticks, date.kind}; }
  friend DateTime operator-(DateTime date, TimeSpan span) { return {date.ticks - span.ticks, date.kind}; }
  friend TimeSpan operator-(DateTime a, DateTime b) { return {a.ticks - b.ticks}; }
};

// The host's calendar clock.
class WallClock {
 public:
  virtual ~WallClock() = default;
  [[nodiscard]] virtual DateTime UtcNow() const = 0;
  // How far local time is ahead of UTC.
  [[nodiscard]] virtual TimeSpan LocalOffset() const = 0;
};

// A calendar clock that runs on the frames' real time, so that a run can be repeated. A new `World` starts with the
// one in `PerRun<VirtualClock>()`.
class VirtualClock final : public WallClock {
 public:
  [[nodiscard]] DateTime UtcNow() const override;
  [[nodiscard]] TimeSpan LocalOffset() const override { return localOffset; }

  // The moment of the first frame; move it to make the clock jump.
  DateTime start = DateTime::FromDate(2030, 1, 7, DateTime::Kind::Utc) + TimeSpan::FromHours(12);
  TimeSpan localOffset;
};

}  // namespace engine
