/*
 * Sizes cash prizes from upgrade prices or the level reached, and grants weapons. A CashPrizeRange
 * is a snapshot of two halved prices, between which Roll draws and of which Top takes the larger.
 */
#include "game/meta/prizes.h"

#include "game/combat/game_event.h"
#include "game/data/catalogues/game_config.h"
#include "game/data/catalogues/weapon_skin_config.h"
#include "game/data/save/player_save_data.h"
#include "game/data/save/user_inventory.h"

namespace game {
namespace {

constexpr int kLossRewardDivisor = 3;

// Drops the fraction, then rounds down to hundreds from 100 up and to tens below: 1234.5 gives
// 1200, 87 gives 80 and 7 gives 0.
std::int64_t CutToRound(float amount) {
  const auto whole = static_cast<std::int64_t>(amount);
  return whole - whole % (whole >= 100 ? 100 : 10);
}

}  // namespace

CashPrizeRange CashPrizeRange::OfNextUpgrades() {
  const GameConfig& config = *GameConfig::Instance();
  const PlayerSaveData& save = *PlayerSaveData::Ins();
  return {config.GetUpgradeDamePrice(save.currentMaxPowerLevel) / 2,
          config.GetUpgradeHpPrice(save.currentMaxHpLevel) / 2};
}

std::int64_t CashPrizeRange::Roll() const {
  const auto [least, most] = std::minmax(halfPowerPrice, halfHPPrice);
  return CutToRound(Random::Range(static_cast<float>(least), static_cast<float>(most)));
}

std::int64_t CashPrizeRange::Top() const {
  return CutToRound(static_cast<float>(std::max(halfPowerPrice, halfHPPrice)));
}

// With 50 a level, winning level 4 leaves the saved level at 5 and pays 4 * 50 = 200; losing it
// pays 200 / 3 = 66, rounded down.
std::int64_t LevelReward(bool isPlayerWin) {
  const std::int64_t level = PlayerSaveData::Ins()->currentLevel;
  const std::int64_t perLevel = GameConfig::Instance()->baseGameReward;
  return isPlayerWin ? (level - 1) * perLevel : level * perLevel / kLossRewardDivisor;
}

void GrantWeapon(const EquipmentData& variant) {
  UserInventory::Ins()->AddAssets(variant.id);
  UserInventory::Ins()->Save();
  GameEvent::OnChangeEquipmentDataWithType(variant.equipmentType, &variant, /*isPreview=*/false);
}

}  // namespace game
