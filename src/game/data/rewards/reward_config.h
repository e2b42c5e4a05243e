#pragma once

#include "engine/graphics/sprite.h"
#include "game/data/enums/economy_enums.h"
#include "game/prelude.h"

namespace game {

struct CurrencyConfig;
struct ItemConfig;

// An amount of a currency or of an item.
struct RewardConfig {
  // One unit of the first currency.
  [[nodiscard]] static RewardConfig Create();

  // Null when nothing has `rewardId`.
  [[nodiscard]] const game::ItemConfig* ItemConfig() const;
  [[nodiscard]] const game::CurrencyConfig* CurrencyConfig() const;
  [[nodiscard]] Sprite GetIcon() const;
  void Multiply(float multiply) { amount *= multiply; }
  [[nodiscard]] RewardConfig Clone() const { return *this; }

  RewardType type{};
  int rewardId = 0;
  double amount = 1;
  FIELDS(type, rewardId, amount)
};

}  // namespace game
