#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/content/reader.h"

namespace game {

// A decimal number of any length.
class BigNumber {
 public:
  BigNumber() = default;
  // The shortest decimal that reads back as `value`, which must be finite.
  explicit BigNumber(double value);

  // Reads digits with an optional minus sign and decimal point, as ToString writes them.
  [[nodiscard]] static std::optional<BigNumber> Parse(std::string_view text);

  [[nodiscard]] BigNumber operator+(const BigNumber& other) const;
  [[nodiscard]] bool IsNegative() const { return text.starts_with('-'); }
  [[nodiscard]] double ToDouble() const;
  [[nodiscard]] const std::string& ToString() const { return text; }

  // As its decimal text.
  void ReadFrom(const engine::Reader& in);
  void WriteTo(engine::Writer out) const { out.Text(text); }

 private:
  std::string text = "0";
};

}  // namespace game
