#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Short texts for amounts: at most `digit` leading digits with thousands separators, `precision`
// decimals (cut, never rounded), then a code for the groups of three left out: K, M, B, T, aa ... zz.
namespace game::NumberExt {

// The numeric forms show decimals only from 1000 up.
[[nodiscard]] std::string ToShortString(int value, int digit);
[[nodiscard]] std::string ToShortString(std::int64_t value, int digit, int precision = 0);
[[nodiscard]] std::string ToShortString(double value, int digit, int precision = 0);
// `str` may have a fraction and an exponent ("1.5E+2"), which counts groups of three digits.
// A `digit` below 3 returns it unchanged.
[[nodiscard]] std::string ToShortString(std::string_view str, int digit, int precision = 0);

// A large whole number. Most lie above 2^53, where a double holds only even ones.
[[nodiscard]] double RandomValue();

}  // namespace game::NumberExt
