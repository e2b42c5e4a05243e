#pragma once

#include <cstdint>

#include "game/data/enums/equipment_enums.h"

namespace game {

ENUM(PrizeSource, Level, Wheel);

// A prize that is won but waits for a tap is noted in the preferences, one for each source. Clear the note before
// paying the prize.
void NoteUnclaimed(PrizeSource source, RewardedType type, std::int64_t amount);
void ClearUnclaimed(PrizeSource source);

// Pays cash or a boost and saves it. The player's record, which holds what earned it, is written first, so that no kill
// can have a prize paid twice.
void PayPrize(RewardedType type, std::int64_t amount);

// For the start of a run: pays what the last one had won but was left before claiming, without any ad's factor.
void PayUnclaimedPrizes();

}  // namespace game
