#include "game/combat/fighter/attack_odds.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

constexpr int kMaxStates = 5;
// From this draw on, a trailing opponent matches the player's attack states; below it, it has one fewer.
constexpr int kMatchingDraw = 90;

// Attack states by the tens of the draw; the last column takes all from 50 on.
using Row = std::array<int, 6>;
constexpr Row kFirstTurn{3, 4, 5, 5, 5, 5};
constexpr std::array<Row, 3> kLaterTurns{{{2, 3, 4, 5, 5, 5}, {2, 3, 3, 4, 4, 5}, {2, 3, 4, 4, 5, 5}}};

constexpr std::array<AttackOdds, 3> kFirstTurnOdds{{{3, 0.25f, 0.35f}, {4, 0.35f, 0.45f}, {5, 0.45f, 0.55f}}};
constexpr std::array<AttackOdds, 4> kLaterTurnOdds{
    {{2, 0.15f, 0.24f}, {3, 0.25f, 0.34f}, {4, 0.35f, 0.44f}, {5, 0.45f, 0.55f}}};

}  // namespace

AttackOdds AttackOdds::OfTurn(int turn, int draw) {
  const std::size_t column = std::min<std::size_t>(draw / 10, kFirstTurn.size() - 1);
  if (turn == 1) return *std::ranges::find(kFirstTurnOdds, kFirstTurn[column], &AttackOdds::states);
  return *std::ranges::find(kLaterTurnOdds, kLaterTurns[turn % kLaterTurns.size()][column], &AttackOdds::states);
}

AttackOdds AttackOdds::Trailing(int playerStates, float playerFraction, int level, int draw) const {
  const float risingFraction = playerFraction > 0.5f ? 1 - playerFraction : playerFraction;
  const float catchUp = static_cast<float>(level) * 0.2f / 6;
  return {.states = std::clamp(draw < kMatchingDraw ? playerStates - 1 : playerStates, 1, kMaxStates),
          .low = std::min(low, (0.6f + catchUp) * risingFraction),
          .high = std::min(high, (0.8f + catchUp) * risingFraction)};
}

}  // namespace game
