#pragma once

#include "game/prelude.h"

namespace game {

struct CurrencyConfig;

struct PriceConfig {
  // Null when no currency has that name.
  [[nodiscard]] const CurrencyConfig* Currency() const;

  std::string currency;
  std::int64_t value = 10;
  FIELDS(currency, value)
};

}  // namespace game
