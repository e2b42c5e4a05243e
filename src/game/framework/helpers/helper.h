#pragma once

#include "game/prelude.h"

namespace game::Helper {

// A xorshift generator on four signed words.
struct Xorshift {
  std::int32_t Next();

  std::int32_t x, y, z, w;
};

// The next number of the run's own `Xorshift`, which is seeded from `Random` on first use.
[[nodiscard]] int GetARandomNumber();
// The turn about z that points a node's up axis from `end` towards `start`.
[[nodiscard]] Quat Rotate2D(Vec3 start, Vec3 end);
// 64 upper-case hexadecimal digits.
[[nodiscard]] std::string GenerateSHA256(std::string_view name);
// "mm:ss", or "hh:mm:ss" from one hour up; shows neither whole days nor a sign.
[[nodiscard]] std::string ToHourFormat(std::int64_t seconds);

}  // namespace game::Helper
