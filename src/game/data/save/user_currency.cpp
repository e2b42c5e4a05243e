/*
 * Gives the player a balance for each currency in the settings on load, and looks balances up by
 * name.
 */
#include "game/data/save/user_currency.h"

#include "game/data/settings/currency_setting.h"

namespace game {
namespace {

std::unique_ptr<Currency> NewBalance(const CurrencyConfig& config) {
  if (config.type == CurrencyType::BigCurrency) return std::make_unique<BigCurrency>(config);
  return std::make_unique<Currency>(config);
}

}  // namespace

Currency* UserCurrency::Get(std::string_view name) const {
  const auto found = list.find(name);
  return found == list.end() ? nullptr : found->second.get();
}

Currency* UserCurrency::Cash() const { return Get(CurrencySetting::kCash); }

void UserCurrency::OnLoad() {
  for (const CurrencyConfig& config : CurrencySetting::Ins()->currencies) {
    // A balance read from the save file is kept, so changing a currency's settings does not reset
    // it.
    if (!list.contains(config.name)) list[config.name] = NewBalance(config);
  }
}

}  // namespace game
