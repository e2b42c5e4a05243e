/*
 * Pays out a batch of rewards. Each goes to the applier registered for its type, or else to the
 * default crediting, which marks in Changes which record it touched. The saves wait until the
 * whole batch is credited, so each record is written at most once here.
 */
#include "game/data/rewards/reward_handler.h"

#include "engine/scene/registry.h"
#include "game/data/save/user_currency.h"
#include "game/data/save/user_inventory.h"
#include "game/data/settings/currency_setting.h"

namespace game {

REGISTER_COMPONENT(RewardHandler);

void RewardHandler::RegisterApplier(RewardType type, std::unique_ptr<IRewardApplier> rewardApplier) {
  // Replaces an earlier applier of the type. It must not be null, since ApplyImpl calls it
  // unchecked.
  appliers[type] = std::move(rewardApplier);
}

void RewardHandler::Apply(std::span<const RewardConfig> rewards) {
  Changes changes;
  for (const RewardConfig& reward : rewards) ApplyImpl(reward, changes);
  if (changes.currencyUpdated) UserCurrency::Ins()->Save();
  if (changes.itemUpdated) UserInventory::Ins()->Save();
}

void RewardHandler::ApplyImpl(const RewardConfig& reward, Changes& changes) {
  if (const auto applier = appliers.find(reward.type); applier != appliers.end()) {
    applier->second->Apply(reward);
  } else {
    ApplyDefault(reward, changes);
  }
}

void RewardHandler::ApplyDefault(const RewardConfig& reward, Changes& changes) {
  if (reward.type == RewardType::Item) {
    // The cast drops a fraction: an amount of 2.9 adds 2 items.
    UserInventory::Ins()->AddItem(reward.rewardId, static_cast<int>(reward.amount));
    changes.itemUpdated = true;
    return;
  }
  const CurrencyConfig* config = reward.CurrencyConfig();
  Currency* balance = config ? UserCurrency::Ins()->Get(config->name) : nullptr;
  // An unknown currency is skipped without marking a change.
  if (!balance) return;
  // Passing false holds back the save as well as the notice, so the notice is sent separately.
  balance->AddValue(reward.amount, false);
  balance->Notify();
  changes.currencyUpdated = true;
}

}  // namespace game
