#include "game/screens/in_game/upgrade.h"

#include <charconv>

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

std::optional<double> ParseBalance(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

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
  Preferences::SetString(kPurchaseKey, fmt::format("{} {} {}", Title(), levelBefore, cash.Value()));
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
  if (upgrade.Level() == levelBefore && UserCurrency::Ins()->Cash()->Value() == ParseBalance(rest)) {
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
