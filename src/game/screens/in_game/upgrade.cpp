#include "game/screens/in_game/upgrade.h"

#include "game/combat/game_event.h"
#include "game/data/catalogues/game_config.h"
#include "game/data/save/player_save_data.h"
#include "game/data/save/user_currency.h"

namespace game {

std::int64_t Upgrade::Price() const {
  const GameConfig& config = *GameConfig::Instance();
  return isPower ? config.GetUpgradeDamePrice(Level()) : config.GetUpgradeHpPrice(Level());
}

bool Upgrade::IsAffordable() const { return UserCurrency::Ins()->Cash()->Value() >= static_cast<double>(Price()); }

void Upgrade::Grant() const {
  ++SavedLevel();
  PlayerSaveData::Ins()->Save();
  (isPower ? GameEvent::OnUpgradePower : GameEvent::OnUpgradeHP)(Level());
}

void Upgrade::Purchase() const {
  const auto price = static_cast<double>(Price());
  Grant();
  UserCurrency::Ins()->Cash()->AddValue(-price, true);
}

int& Upgrade::SavedLevel() const {
  PlayerSaveData& save = *PlayerSaveData::Ins();
  return isPower ? save.currentMaxPowerLevel : save.currentMaxHpLevel;
}

}  // namespace game
