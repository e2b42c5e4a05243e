/*
 * Shortens amounts by hiding whole groups of three digits. The numeric forms write the value as
 * plain digits and pass them to the string form, which splits them into shown and hidden ones. The
 * shown digits get separators, the hidden ones supply the decimals, and the number of hidden
 * groups, added to any exponent, picks the code.
 */
#include "game/framework/helpers/number_ext.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

#include "engine/core/random.h"

namespace game::NumberExt {
namespace {

constexpr int kGroupSize = 3;
constexpr int kSmallestWithDecimals = 1000;
constexpr std::array<std::string_view, 5> kNamedCodes = {"", "K", "M", "B", "T"};
constexpr int kNamedCodeCount = kNamedCodes.size();
constexpr int kLetterCount = 26;
// The index of "zz": 5 + 26 * 26 - 1 = 680.
constexpr int kLastCode = kNamedCodeCount + kLetterCount * kLetterCount - 1;

std::string ExponentCode(std::int64_t groups) {
  // A negative count shows no code, and one beyond the last stays at "zz".
  const auto index = static_cast<int>(std::clamp<std::int64_t>(groups, 0, kLastCode));
  if (index < kNamedCodeCount) return std::string(kNamedCodes[index]);
  // Index 5 gives "aa", 6 gives "ab" and 31 gives "ba".
  const int pair = index - kNamedCodeCount;
  return {static_cast<char>('a' + pair / kLetterCount), static_cast<char>('a' + pair % kLetterCount)};
}

// `suffix` is empty, or "E", a sign and digits.
int ParseExponent(std::string_view suffix) {
  if (suffix.size() < 2) return 0;
  int magnitude = 0;
  // Starts after the "E" and its sign. Without digits there, `magnitude` keeps its 0.
  std::from_chars(suffix.data() + 2, suffix.data() + suffix.size(), magnitude);
  return suffix[1] == '+' ? magnitude : -magnitude;
}

// A leading sign counts among the digits shown, but no separator follows it.
std::string WithSeparators(std::string_view digits) {
  std::string text(digits);
  const std::ptrdiff_t first = text.starts_with('-') ? 2 : 1;
  // Working from the right keeps the positions still to come valid: "1234567" gets commas at 4 and
  // then at 1.
  for (auto at = std::ssize(text) - kGroupSize; at >= first; at -= kGroupSize) text.insert(at, ",");
  return text;
}

// `rest` is what follows the digits shown.
std::string Decimals(std::string_view rest, int precision) {
  if (precision < 1) return {};
  std::string digits(rest);
  std::erase(digits, '.');
  // Both cuts and pads: for two decimals "567" becomes "56" and "5" becomes "50".
  digits.resize(precision, '0');
  return "." + digits;
}

}  // namespace

std::string ToShortString(int value, int digit) { return ToShortString(std::int64_t{value}, digit, 0); }

std::string ToShortString(std::int64_t value, int digit, int precision) {
  return ToShortString(std::to_string(value), digit, value >= kSmallestWithDecimals ? precision : 0);
}

std::string ToShortString(double value, int digit, int precision) {
  // This format writes every digit and no exponent, so the string form counts the full length.
  return ToShortString(fmt::format("{:.0f}", value), digit, value >= kSmallestWithDecimals ? precision : 0);
}

std::string ToShortString(std::string_view str, int digit, int precision) {
  // With a `digit` of 2, "123" would hide its only group and show no digits.
  if (digit < kGroupSize) return std::string(str);

  const std::string_view mantissa = str.substr(0, str.find('E'));
  const auto integerLength = static_cast<int>(std::min(mantissa.find('.'), mantissa.size()));
  // Rounds up to whole groups. "1234567" with a `digit` of 3 has 4 digits too many, so 2 groups
  // are hidden and 1 digit is shown; two decimals make it "1.23M".
  const int hiddenGroups = (std::max(integerLength - digit, 0) + kGroupSize - 1) / kGroupSize;
  const int shownDigits = integerLength - hiddenGroups * kGroupSize;
  const std::int64_t exponent = ParseExponent(str.substr(mantissa.size()));
  return WithSeparators(mantissa.substr(0, shownDigits)) + Decimals(mantissa.substr(shownDigits), precision) +
         ExponentCode(exponent + hiddenGroups);
}

double RandomValue() {
  constexpr int kLowPart = 100'000'000;
  const int high = engine::Random::Range(0, std::numeric_limits<int>::max());
  const int low = engine::Random::Range(0, std::numeric_limits<int>::max());
  // `high` becomes a double before the product, which would overflow an int. `low` fills the last
  // eight digits.
  return static_cast<double>(high) * kLowPart + low % kLowPart;
}

}  // namespace game::NumberExt
