// What the sources of prizes have in common: the draw, the size of a cash prize, a weapon's grant.
#pragma once

#include "game/prelude.h"

namespace game {

struct EquipmentData;

// The `ratio` of a row that cannot be drawn.
inline constexpr int kNeverDrawn = -1;

// The first row whose running sum of `ratio` reaches `roll`. The first row thus wins one roll more than its weight.
template <class Row>
[[nodiscard]] Row& RowOfRoll(std::vector<Row>& rows, int roll) {
  int ratioSum = 0;
  for (Row& row : rows) {
    ratioSum += row.ratio;
    if (ratioSum >= roll) return row;
  }
  return rows.back();
}

template <class Row>
[[nodiscard]] Row& DrawRow(std::vector<Row>& rows) {
  int total = 0;
  for (const Row& row : rows) total += row.ratio;
  return RowOfRoll(rows, Random::Range(0, total));
}

// The odds of the `times`-th play, counted from 1; the last table holds from then on.
template <class Table>
[[nodiscard]] const Table& TableOfPlay(const std::vector<Table>& tables, int times) {
  return tables[std::clamp(times, 1, static_cast<int>(tables.size())) - 1];
}

// A cash prize is worth about half an upgrade, cut down to a round number.
struct CashPrizeRange {
  [[nodiscard]] static CashPrizeRange OfNextUpgrades();

  [[nodiscard]] std::int64_t Roll() const;
  [[nodiscard]] std::int64_t Top() const;

  std::int64_t halfPowerPrice = 0;
  std::int64_t halfHPPrice = 0;
};

// The cash for the level that has just ended. After a win the saved level has already gone up.
[[nodiscard]] std::int64_t LevelReward(bool isPlayerWin);

// Gives the player the variant and has the match equip it; both are saved at once.
void GrantWeapon(const EquipmentData& variant);

}  // namespace game
