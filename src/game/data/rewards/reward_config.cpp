/*
 * Resolves a reward's id against the item or the currency settings, as its type directs.
 */
#include "game/data/rewards/reward_config.h"

#include "game/data/settings/currency_setting.h"
#include "game/data/settings/item_setting.h"

namespace game {

// The settings must hold at least one currency. The type stays Currency and the amount 1, by their
// defaults.
RewardConfig RewardConfig::Create() { return {.rewardId = CurrencySetting::Ins()->currencies.front().id}; }

const ItemConfig* RewardConfig::ItemConfig() const { return ItemSetting::Ins()->Find(rewardId); }

const CurrencyConfig* RewardConfig::CurrencyConfig() const { return CurrencySetting::Ins()->Find(rewardId); }

Sprite RewardConfig::GetIcon() const {
  const auto iconOf = [](const auto* config) { return config ? config->icon : Sprite{}; };
  // Any type but Item is looked up as a currency.
  return type == RewardType::Item ? iconOf(ItemConfig()) : iconOf(CurrencyConfig());
}

}  // namespace game
