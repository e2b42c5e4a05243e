/*
 * Converts between tick counts, calendar dates and ISO text. A date is the number of ticks since
 * the start of 1 January of year 1, so its calendar parts follow from the count of whole days. The
 * present time and the zone offset come from the WallClock service, so local results depend on
 * what it answers at the time of the call.
 */
#include "engine/core/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <regex>

#include "engine/core/per_run.h"
#include "engine/core/time.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr int kLastYear = 9999;
constexpr std::size_t kFractionDigits = 7;

chrono::year_month_day CalendarDate(DateTime date) {
  return kFirstDay + chrono::days(date.ticks / TimeSpan::kTicksPerDay);
}

TimeSpan LocalOffset() { return Service<WallClock>().LocalOffset(); }

std::string ZoneText(DateTime::Kind kind) {
  if (kind != DateTime::Kind::Local) return kind == DateTime::Kind::Utc ? "Z" : "";
  // The sign comes from the whole offset, since half an hour behind UTC has an hours part of 0,
  // which carries no sign.
  const TimeSpan offset = LocalOffset();
  return fmt::format("{}{:02}:{:02}", offset.ticks < 0 ? '-' : '+', std::abs(offset.Hours()),
                     std::abs(offset.Minutes()));
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
  // Longer than the calendar, and short enough to add to any date.
  constexpr double kLongest = 4e18;
  // The clamp comes first, as rounding a value beyond 64 bits has no defined result. The last date
  // is near 3.2e18 ticks, and 4e18 more still stays below the limit of 9.2e18.
  return {std::llround(std::clamp(seconds * kTicksPerSecond, -kLongest, kLongest))};
}

DateTime DateTime::UtcNow() { return Service<WallClock>().UtcNow(); }
DateTime DateTime::Now() { return {(UtcNow() + LocalOffset()).ticks, Kind::Local}; }

DateTime DateTime::FromDate(int year, int month, int day, Kind kind) {
  // A day past the end of its month runs on into the next: 30 February 2023 gives 2 March.
  // ParseIso therefore checks the date before it calls this.
  const chrono::sys_days date = chrono::year(year) / month / day;
  return {(date - kFirstDay).count() * TimeSpan::kTicksPerDay, kind};
}

int DateTime::Year() const { return static_cast<int>(CalendarDate(*this).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).day())); }

std::string DateTime::ToIso() const {
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}{}", Year(), Month(), Day(), Hour(), Minute(), Second(),
                     ticks % TimeSpan::kTicksPerSecond, ZoneText(kind));
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
  enum Group { kYear = 1, kMonth, kDay, kHour, kMinute, kSecond, kFraction, kUtc, kSign, kZoneHour, kZoneMinute };
  static const std::regex kForm(R"((\d{4})-(\d\d)-(\d\d)T([01]\d|2[0-3]):([0-5]\d):([0-5]\d))"
                                R"((?:\.(\d{1,7}))?(?:(Z)|([+-])([01]\d):([0-5]\d))?)");
  std::match_results<std::string_view::const_iterator> match;
  if (!std::regex_match(text.begin(), text.end(), match, kForm)) return std::nullopt;
  const auto number = [&](Group group) { return std::stoi(match[group]); };
  // The chrono calendar has a year 0, but it lies before tick 0.
  if (number(kYear) == 0 || !(chrono::year(number(kYear)) / number(kMonth) / number(kDay)).ok()) return std::nullopt;

  std::string fraction = match[kFraction];
  // Pads on the right, so ".5" becomes 5000000 ticks, and a missing fraction becomes 0.
  fraction.resize(kFractionDigits, '0');
  const DateTime date = FromDate(number(kYear), number(kMonth), number(kDay)) +
                        TimeSpan::FromSeconds((number(kHour) * 60 + number(kMinute)) * 60 + number(kSecond)) +
                        TimeSpan{std::stoi(fraction)};
  if (!match[kSign].matched) return DateTime{date.ticks, match[kUtc].matched ? Kind::Utc : Kind::Unspecified};

  const int zoneMinutes = (match[kSign] == "-" ? -1 : 1) * (number(kZoneHour) * 60 + number(kZoneMinute));
  // 12:00+02:00 is 10:00 UTC; with a local offset of -5 hours the result is 05:00, marked Local
  // whatever zone was written.
  const DateTime local = date - TimeSpan::FromMinutes(zoneMinutes) + LocalOffset();
  // A zone can push it off either end of the calendar, where it could not be written again.
  return DateTime{std::clamp<std::int64_t>(local.ticks, 0, FromDate(kLastYear + 1, 1, 1).ticks - 1), Kind::Local};
}

DateTime VirtualClock::UtcNow() const { return start + TimeSpan::FromSeconds(Time::RealNow()); }

}  // namespace engine
