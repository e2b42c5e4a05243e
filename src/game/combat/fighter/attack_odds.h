#pragma once

namespace game {

// An opponent's attack before its damage is drawn: its attack states, and the stretch of the power bar, from 0 to 1,
// in which it is taken to have tapped.
struct AttackOdds {
  // `turn` counts the attack that is starting; `draw` is from 1 to 100.
  [[nodiscard]] static AttackOdds OfTurn(int turn, int draw);
  // The same odds, kept below the player's own last tap so that a beginner is not outclassed.
  [[nodiscard]] AttackOdds Trailing(int playerStates, float playerFraction, int level, int draw) const;

  int states = 1;
  float low = 0;
  float high = 0;
};

}  // namespace game
