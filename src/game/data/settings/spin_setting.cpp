/*
 * Looks up wheels and their items by id, and tells which item of a wheel pays the most.
 */
#include "game/data/settings/spin_setting.h"

#include "game/data/find_by.h"
#include "game/framework/helpers/list_ext.h"
#include "game/framework/singleton/register_settings.h"

namespace game {

REGISTER_SETTINGS(SpinSetting);

const SpinItemConfig* SpinConfig::Find(int itemId) const { return FindBy(spinItems, &SpinItemConfig::id, itemId); }

bool SpinConfig::IsBiggestReward(int itemId) const {
  const auto amountOf = [](const SpinItemConfig& item) { return item.reward.amount; };
  // Of the amounts 2, 5 and 5, the first 5 is the biggest; if all are 0, no item is.
  const SpinItemConfig* biggest = ListExt::Max(spinItems, amountOf, 0.0);
  return biggest && biggest->id == itemId;
}

const SpinConfig* SpinSetting::Find(int spinId) const { return FindBy(spins, &SpinConfig::id, spinId); }

}  // namespace game
