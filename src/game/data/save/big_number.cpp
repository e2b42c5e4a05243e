/*
 * Does exact decimal arithmetic on numbers kept as text. An operation parses the text into a big
 * integer with a count of decimal places, works on that, and writes it back in one normal form,
 * without trailing zeros after the point or a minus sign on zero.
 */
#include "game/data/save/big_number.h"

#include <algorithm>
#include <boost/multiprecision/cpp_int.hpp>
#include <charconv>
#include <limits>

namespace game {
namespace {

using Integer = boost::multiprecision::cpp_int;

// The number `units` / 10^`places`.
struct Decimal {
  Integer units;
  std::size_t places = 0;

  void WidenTo(std::size_t wanted) {
    for (; places < wanted; ++places) units *= 10;
  }
};

std::optional<Decimal> ReadDecimal(std::string_view text) {
  const bool negative = text.starts_with('-');
  std::string digits(text.substr(negative ? 1 : 0));
  Decimal decimal;
  // "12.5" becomes the digits "125" with the point at 2, so 3 - 2 gives 1 place.
  if (const std::size_t point = digits.find('.'); point != std::string::npos) {
    digits.erase(point, 1);
    decimal.places = digits.size() - point;
  }
  // Only the first point was removed, so a second one fails here, as do a plus sign, an exponent
  // and a lone "-".
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  for (const char digit : digits) decimal.units = decimal.units * 10 + (digit - '0');
  if (negative) decimal.units = -decimal.units;
  return decimal;
}

std::string WriteDecimal(Decimal decimal) {
  // Drops trailing zeros of the fraction only: 1500 with 1 place becomes 150 with 0, and then
  // stops.
  for (; decimal.places > 0 && decimal.units % 10 == 0; --decimal.places) decimal.units /= 10;
  std::string text = Integer(abs(decimal.units)).str();
  // Pads so that a digit stands before the point: 5 with 2 places becomes "005", then "0.05".
  if (text.size() <= decimal.places) text.insert(0, decimal.places + 1 - text.size(), '0');
  if (decimal.places > 0) text.insert(text.size() - decimal.places, ".");
  return decimal.units < 0 ? "-" + text : text;
}

// Without an exponent, and without the noise digits that the binary value has beyond the shortest form.
std::string ShortestDecimal(double value) {
  constexpr int kLongestForm = 32;
  char buffer[kLongestForm];
  const std::string form(buffer, std::to_chars(buffer, std::end(buffer), value, std::chars_format::scientific).ptr);
  const std::size_t mark = form.find('e');
  // An infinity or NaN has no digits to read, and value() would throw.
  Decimal decimal = ReadDecimal(form.substr(0, mark)).value();
  int exponent = std::stoi(form.substr(mark + 1));
  for (; exponent > 0; --exponent) decimal.units *= 10;
  // The exponent is now zero or negative. For 0.05 the form is "5e-02", so the places grow by 2;
  // for 1500, "1.5e+03", the loop has already multiplied 15 up to 15000.
  decimal.places += -exponent;
  return WriteDecimal(decimal);
}

}  // namespace

BigNumber::BigNumber(double value) : text(ShortestDecimal(value)) {}

std::optional<BigNumber> BigNumber::Parse(std::string_view text) {
  const std::optional<Decimal> decimal = ReadDecimal(text);
  if (!decimal) return std::nullopt;
  BigNumber number;
  number.text = WriteDecimal(*decimal);
  return number;
}

BigNumber BigNumber::operator+(const BigNumber& other) const {
  Decimal a = ReadDecimal(text).value();
  Decimal b = ReadDecimal(other.text).value();
  // Brings both to the same scale; the one with more places stays as it is. For 1.25 + 3 the units
  // become 125 and 300, and 425 with 2 places gives "4.25".
  a.WidenTo(b.places);
  b.WidenTo(a.places);
  BigNumber sum;
  sum.text = WriteDecimal({a.units + b.units, a.places});
  return sum;
}

double BigNumber::ToDouble() const {
  // A number out of range leaves this in place.
  const bool belowOne = text.starts_with("0.") || text.starts_with("-0.");
  // from_chars does not alter value when the result is out of range, so a huge number gives the
  // largest double of its sign, and a tiny fraction gives 0.
  double value = belowOne ? 0 : std::numeric_limits<double>::max() * (IsNegative() ? -1 : 1);
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

void BigNumber::ReadFrom(const engine::Reader& in) {
  const std::optional<BigNumber> number = Parse(in.Text());
  in.Require(number.has_value(), "expected a decimal number");
  *this = *number;
}

}  // namespace game
