#pragma once

#include <cstdint>

#include "game/data/enums/equipment_enums.h"

namespace game {

// Pays cash or a boost and saves it. The player's record, which notes the claim, is written first, so that no kill can
// have a prize paid twice.
void PayPrize(RewardedType type, std::int64_t amount);

// For the start of a run: pays what the last one had won but was left before claiming, without any ad's factor.
void PayUnclaimedPrizes();

}  // namespace game
