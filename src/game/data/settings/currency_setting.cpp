#include "game/data/settings/currency_setting.h"

#include "game/data/find_by.h"
#include "game/framework/singleton/register_settings.h"

namespace game {

REGISTER_SETTINGS(CurrencySetting);

// The tutorial counts on what the first levels pay to buy exactly the upgrades that it points at.
CONTENT_CHECK(CashStartsAtZero) {
  const CurrencyConfig* cash = CurrencySetting::Ins()->Find(CurrencySetting::kCash);
  problems.Require(cash && cash->initValue == 0, "CurrencySetting", "currencies", "needs \"Cash\", starting at 0");
}

void CurrencySetting::Init() {
  if (currencies.empty()) currencies.emplace_back(std::string(kCash));
}

const CurrencyConfig* CurrencySetting::Find(int id) const { return FindBy(currencies, &CurrencyConfig::id, id); }

const CurrencyConfig* CurrencySetting::Find(std::string_view name) const {
  return FindBy(currencies, &CurrencyConfig::name, name);
}

}  // namespace game
