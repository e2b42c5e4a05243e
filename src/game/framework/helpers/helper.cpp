/*
 * Independent helpers for random numbers, a turn in the plane, a hash text and a time text. Only
 * the random numbers keep state between calls.
 */
#include "game/framework/helpers/helper.h"

#include <openssl/sha.h>

#include <array>
#include <limits>

#include "engine/core/date_time.h"

namespace game::Helper {
namespace {

struct SeededXorshift {
  static constexpr int kLowest = std::numeric_limits<int>::min();

  Xorshift generator{Random::Range(kLowest, std::numeric_limits<int>::max()), Random::Range(kLowest, 213'214'454),
                     Random::Range(kLowest, 131'313'212), Random::Range(kLowest, 65'014'874)};
};

}  // namespace

std::int32_t Xorshift::Next() {
  // The words are signed, so the right shifts below copy the sign bit; unsigned words would give
  // another sequence.
  const std::int32_t t = x ^ (x << 11);
  x = y;
  y = z;
  z = w;
  w = t ^ (t >> 8) ^ w ^ (w >> 19);
  return w;
}

int GetARandomNumber() { return PerRun<SeededXorshift>().generator.Next(); }

Quat Rotate2D(Vec3 start, Vec3 end) {
  const Vec3 direction = Normalized(start - end);
  // `atan2` measures from the x axis, while the up axis already stands at 90 degrees: with `start`
  // straight above `end` the turn is 90 - 90 = 0.
  return FromEuler({0, 0, std::atan2(direction.y, direction.x) * kRadToDeg - 90});
}

std::string GenerateSHA256(std::string_view name) {
  Log::Info("Generating SHA256 hash");
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(reinterpret_cast<const unsigned char*>(name.data()), name.size(), digest.data());
  std::string text;
  for (const unsigned char byte : digest) text += fmt::format("{:02X}", byte);
  return text;
}

std::string ToHourFormat(std::int64_t seconds) {
  constexpr std::int64_t kSecondsPerHour = 3600;
  const TimeSpan length{std::abs(seconds) * TimeSpan::kTicksPerSecond};
  const std::string minutes = fmt::format("{:02}:{:02}", length.Minutes(), length.Seconds());
  // 3599 gives "59:59", 3600 gives "01:00:00" and -75 gives "01:15".
  return std::abs(seconds) < kSecondsPerHour ? minutes : fmt::format("{:02}:{}", length.Hours(), minutes);
}

}  // namespace game::Helper
