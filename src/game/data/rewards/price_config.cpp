/*
 * Resolves a price's currency name against the currency settings on each call.
 */
#include "game/data/rewards/price_config.h"

#include "game/data/settings/currency_setting.h"

namespace game {

const CurrencyConfig* PriceConfig::Currency() const { return CurrencySetting::Ins()->Find(currency); }

}  // namespace game
