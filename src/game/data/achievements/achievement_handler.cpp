/*
 * Keeps currency and item achievements in step with what the player holds. On creation it
 * subscribes to both records and goes through their present contents once; after that,
 * notifications name the currencies or item ids to look at again. Both paths end in RaiseProgress,
 * which updates and notifies the active achievements that match.
 */
#include "game/data/achievements/achievement_handler.h"

#include "engine/core/text.h"
#include "engine/scene/registry.h"
#include "game/data/achievements/user_achievement.h"
#include "game/data/save/user_currency.h"
#include "game/data/save/user_inventory.h"
#include "game/data/settings/currency_setting.h"

namespace game {
namespace {

void RaiseProgress(RequireType type, int id, double amount) {
  for (Achievement* achievement : UserAchievement::Ins()->FindAllActiveByRequire(type, id)) {
    // Spending does not undo progress: after 50, an amount of 30 leaves it at 50.
    achievement->UpdateProgress(amount);
    achievement->Notify();
  }
}

void RaiseProgress(const Currency& currency) {
  if (const CurrencyConfig* config = currency.Config()) {
    RaiseProgress(RequireType::UserCurrency, config->id, currency.Value());
  }
}

void RaiseProgress(const Item& item) { RaiseProgress(RequireType::UserItem, item.Id(), item.Amount()); }

}  // namespace

REGISTER_COMPONENT(AchievementHandler);

void AchievementHandler::OnCreate() {
  SingletonMono::OnCreate();
  currencies = UserCurrency::Ins();
  currencies->Subcribe(this);
  // Amounts already held count at once, without waiting for their next change.
  for (const auto& [name, currency] : currencies->list) RaiseProgress(*currency);

  inventory = UserInventory::Ins();
  inventory->Subcribe(this);
  for (const Item* item : inventory->Items()) RaiseProgress(*item);
}

void AchievementHandler::OnDestroy() {
  if (currencies) currencies->Unsubcribe(this);
  if (inventory) inventory->Unsubcribe(this);
  SingletonMono::OnDestroy();
}

void AchievementHandler::OnNotify(IObservable& data, const Scopes& scopes) {
  // The sender is told apart by its address, as both records notify through this one method.
  if (&data == currencies.Get()) HandleUserCurrencyChanged(scopes);
  if (&data == inventory.Get()) HandleUserInventoryChanged(scopes);
}

void AchievementHandler::HandleUserCurrencyChanged(const Scopes& scopes) const {
  for (const std::string& name : scopes) {
    if (const Currency* currency = currencies->Get(name)) RaiseProgress(*currency);
  }
}

void AchievementHandler::HandleUserInventoryChanged(const Scopes& scopes) const {
  for (const std::string& scope : scopes) {
    // Item scopes are ids in decimal. A scope that does not parse is skipped, while id 0 is looked
    // up like any other, because the optional is tested and not its value.
    const std::optional<int> id = ParseInt(scope);
    if (const Item* item = id ? inventory->Find(*id) : nullptr) RaiseProgress(*item);
  }
}

}  // namespace game
