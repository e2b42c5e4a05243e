#include "game/screens/in_game/upgrade.h"

#include "engine/core/text.h"
#include "engine/storage/preferences.h"
#include "game/combat/game_event.h"
#include "game/data/catalogues/game_config.h"
#include "game/data/save/player_save_data.h"
#include "game/data/save/user_currency.h"

namespace game {
namespace {

// A purchase under way: the upgrade's title, its level before and the balance after it.
constexpr std::string_view kPurchaseKey = "UnfinishedUpgrade";

// The shortest text that reads back as the same balance, so that two balances are alike exactly when their texts are.
std::string CashText() { return fmt::format("{}", UserCurrency::Ins()->Cash()->Value()); }

}  // namespace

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
  Currency& cash = *UserCurrency::Ins()->Cash();
  const int levelBefore = Level();
  cash.AddValue(-static_cast<double>(Price()), /*saveAndNotify=*/false);
  Preferences::SetString(kPurchaseKey, fmt::format("{} {} {}", Title(), levelBefore, CashText()));
  UserCurrency::Ins()->Save();
  Grant();
  Preferences::SetString(kPurchaseKey, "");
  cash.Notify();
}

// The cash is written before the level, so a note whose balance is the saved one, while the level is still the one
// before, is of a purchase that was paid for and never raised.
void Upgrade::FinishCutPurchase() {
  const std::string note = Preferences::GetString(kPurchaseKey);
  if (note.empty()) return;
  std::string_view rest = note;
  const Upgrade upgrade(TakeUntil(rest, ' ') == Power().Title());
  const std::optional<int> levelBefore = ParseInt(TakeUntil(rest, ' '));
  if (upgrade.Level() == levelBefore && rest == CashText()) {
    ++upgrade.SavedLevel();
    PlayerSaveData::Ins()->Save();
  }
  Preferences::SetString(kPurchaseKey, "");
}

int& Upgrade::SavedLevel() const {
  PlayerSaveData& save = *PlayerSaveData::Ins();
  return isPower ? save.currentMaxPowerLevel : save.currentMaxHpLevel;
}

}  // namespace game
