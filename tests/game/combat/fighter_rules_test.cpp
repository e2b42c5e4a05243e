/*
 * Checks fighter rules without running the game: the odds and damage of an attack, the limits of
 * health and the firing of timed steps. The odds and damage are compared with fixed values. The
 * health and step tests each drive one object through a sequence where a call builds on the state
 * left by the last, so their lines cannot be reordered.
 */
#include <gtest/gtest.h>

#include "game/combat/fighter/attack_odds.h"
#include "game/combat/fighter/opponent_controller.h"
#include "game/combat/fighter/player_health.h"
#include "game/combat/states/step_cursor.h"

namespace game {
namespace {

TEST(AttackOddsTest, TheTurnAndTheDrawChooseTheStates) {
  // Neighbouring rows straddle a threshold: on turn 1 a draw of 9 gives 3 states and a draw of 10
  // gives 4.
  const struct {
    int turn, draw, states;
    float high;
  } cases[] = {{1, 9, 3, 0.35f},  {1, 10, 4, 0.45f}, {1, 20, 5, 0.55f}, {2, 9, 2, 0.24f},  {2, 19, 3, 0.34f},
               {2, 39, 4, 0.44f}, {2, 40, 5, 0.55f}, {3, 29, 4, 0.44f}, {3, 30, 5, 0.55f}, {4, 29, 3, 0.34f},
               {4, 49, 4, 0.44f}, {4, 50, 5, 0.55f}, {0, 100, 5, 0.55f}};
  for (const auto& [turn, draw, states, high] : cases) {
    const AttackOdds odds = AttackOdds::OfTurn(turn, draw);
    EXPECT_EQ(std::pair(odds.states, odds.high), std::pair(states, high)) << "turn " << turn << ", draw " << draw;
  }
}

TEST(AttackOddsTest, OnTheFirstLevelsTheyTrailThePlayersTap) {
  const AttackOdds best = AttackOdds::OfTurn(1, 100);
  // With a tap of 5, a last argument of 89 gives one state fewer and 90 gives the same number. A
  // tap of 1 stays at 1 instead of dropping to 0.
  EXPECT_EQ(best.Trailing(5, 0.5f, 1, 89).states, 4);
  EXPECT_EQ(best.Trailing(5, 0.5f, 1, 90).states, 5);
  EXPECT_EQ(best.Trailing(1, 0.5f, 1, 1).states, 1);
  EXPECT_EQ(best.Trailing(1, 1, 1, 1).high, 0);
  EXPECT_NEAR(best.Trailing(3, 0.7f, 3, 1).low, 0.21f, 1e-6f);
  EXPECT_NEAR(best.Trailing(3, 0.7f, 3, 1).high, 0.27f, 1e-6f);
}

TEST(AttackOddsTest, DamagePeaksAtTheCentreOfTheBar) {
  EXPECT_EQ(OpponentController::GetDamage(0.5f, 53), 53);
  // Halfway between centre and end, 55% is left: 110 of 200. At the end a tenth is left with its
  // fraction dropped, so 55 gives 5 and 5 gives 0.
  EXPECT_EQ(OpponentController::GetDamage(0.75f, 200), 110);
  EXPECT_EQ(OpponentController::GetDamage(0, 55), 5);
  EXPECT_EQ(OpponentController::GetDamage(0, 5), 0);
}

TEST(PlayerHealthTest, StaysWithinItsBarAndReportsEveryLethalHit) {
  PlayerHealth health;
  std::vector<std::int64_t> reports;
  // A death is logged as -1, which health kept at 0 or above cannot produce, so one list shows
  // that death is reported before the new health.
  health.OnDead = {&health, [&] { reports.push_back(-1); }};
  health.OnUpdateHealth = {&health, [&](std::int64_t current, std::int64_t) { reports.push_back(current); }};
  health.SetUp(100);
  health.Damage(80);
  health.HealthWithPercent(0.45f);
  health.HealthWithPercent(0.45f);
  health.Damage(100);
  health.Damage(7);
  health.Health(10);
  // The argument becomes the limit itself: health falls from 10 to 5, and the next 10 points of
  // healing leave it at 5.
  health.InscreaseLimitValue(5);
  health.Health(10);
  EXPECT_EQ(reports, (std::vector<std::int64_t>{100, 20, 65, 100, -1, 0, -1, 0, 10, 5, 5}));
}

TEST(StepCursorTest, FiresOneStepAFrameAndEachOnceAStay) {
  const std::vector<float> marks{0.2f, 0.3f, 1};
  StepCursor cursor;
  EXPECT_EQ(cursor.Advance(0.1f, marks), nullptr);
  EXPECT_EQ(cursor.Advance(0.5f, marks), &marks[0]);
  EXPECT_EQ(cursor.Advance(0.5f, marks), &marks[1]);
  // The wrapped time is 0.5, short of the mark at 1. Only the unwrapped 1.5 on the next line
  // reaches it.
  EXPECT_EQ(cursor.Advance(Fraction(1.5f), marks), nullptr);
  EXPECT_EQ(cursor.Advance(1.5f, marks), &marks[2]);
  EXPECT_EQ(cursor.Advance(9, marks), nullptr);
  cursor.Restart();
  EXPECT_EQ(cursor.Advance(0.2f, marks), &marks[0]);
}

}  // namespace
}  // namespace game
