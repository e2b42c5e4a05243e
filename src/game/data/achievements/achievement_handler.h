#pragma once

#include "game/framework/observer/observer_provider.h"
#include "game/framework/singleton/singleton.h"
#include "game/prelude.h"

namespace game {

class UserCurrency;
class UserInventory;

// Raises the progress of currency and item achievements to the highest amount that the player has held.
class AchievementHandler : public SingletonMono<AchievementHandler>, public IObserver {
 public:
  void OnNotify(IObservable& data, const Scopes& scopes) override;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  void HandleUserCurrencyChanged(const Scopes& scopes) const;
  void HandleUserInventoryChanged(const Scopes& scopes) const;

  Ref<UserCurrency> currencies;
  Ref<UserInventory> inventory;
};

}  // namespace game
