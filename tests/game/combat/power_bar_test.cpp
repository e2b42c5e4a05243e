/*
 * Taps the power bar at chosen places and checks the hits, damage and multiplier that follow. A
 * tap counts only after the bar has been started with SetUp or made ready again with Active, and
 * its report arrives while time runs, so the helper advances the world before it returns what it
 * collected.
 */
#include "engine/camera/path_cart.h"
#include "engine/graphics/renderers/sprite_renderer.h"
#include "game/combat/game_event.h"
#include "game/combat/power_bar/power_bar_control.h"
#include "support/test_world.h"

namespace game {
namespace {

struct Tap {
  int hits = 0;
  std::int64_t damage = 0;
  bool operator==(const Tap&) const = default;
};

class PowerBarTest : public testing_support::WorldTest {
 protected:
  std::vector<Tap> TapAt(float position) {
    bar.GetNode().GetInChildren<PathCart>()->SetPosition(position);
    std::vector<Tap> reports;
    const PowerBarControl::TapReport report{this, [&](int hits, std::int64_t damage, float) {
                                              reports.push_back({hits, damage});
                                            }};
    // The second tap must be ignored, so a list with two entries means that one start accepted two
    // taps.
    bar.TapAction(report);
    bar.TapAction(report);
    RunSeconds(1);
    return reports;
  }

  PowerBarControl& bar = *Prefab("prefabs/match/power_bar").Instantiate().Get<PowerBarControl>();
};

TEST_F(PowerBarTest, ATapReportsOnceWithTheHitsAndDamageOfItsPlace) {
  EXPECT_TRUE(TapAt(0.5f).empty()) << "the bar has not been started";
  // Both ends of the bar give the same 99 of 1000. A limit of 5 is too small to leave any damage
  // there, yet the tap still reports one hit.
  const std::tuple<std::int64_t, float, Tap> cases[] = {
      {53, 0.5f, {5, 53}},      {1000, 0, {1, 99}},       {1000, 1, {1, 99}},
      {1000, 0.125f, {2, 316}}, {1000, 0.375f, {4, 784}}, {5, 0, {1, 0}},
  };
  for (const auto& [maxDamage, position, expected] : cases) {
    GameEvent::OnUpdateMaxDamagePowerbar(maxDamage);
    bar.SetUp(1);
    const std::vector<Tap> reports = TapAt(position);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].hits, expected.hits) << position;
    EXPECT_EQ(reports[0].damage, expected.damage) << position;
  }
}

TEST_F(PowerBarTest, BoostsStackForOneTapAndAnyRunOfPerfectTapsReports) {
  bar.UpdateMaxDamage(50);
  bar.SetUp(1);
  bar.PowerBoostActive();
  bar.PowerBoostActive();
  // Two boosts turn 50 into 200. The loop below expects 50 again, so boosts are used up by a
  // single tap.
  EXPECT_EQ(TapAt(0.5f), std::vector{Tap(5, 200)});
  const SpriteRenderer& multiplier = *bar.GetNode().FindDeep("multiplyText")->Get<SpriteRenderer>();
  // The boosted tap was the first perfect one, so the count starts at 2. The picture stops at
  // times_5 while the run goes on to 13, and Active does not break the run.
  for (int run = 2; run <= 13; ++run) {
    bar.Active();
    EXPECT_EQ(TapAt(0.5f), std::vector{Tap(5, 50)});
    const int times = std::min(run, 5);
    EXPECT_EQ(multiplier.sprite, Sprite::Load(fmt::format("images/power_bar/times_{}.svg", times))) << run;
  }
  for (const float position : {0.f, 0.5f, 0.5f}) {
    bar.Active();
    TapAt(position);
  }
  EXPECT_EQ(multiplier.sprite, Sprite::Load("images/power_bar/times_2.svg")) << "an off-centre tap ends the run";
}

TEST_F(PowerBarTest, TheTutorialCatchesTheMarkerOnItsFirstPassEvenInLongFrames) {
  for (int attempt = 0; attempt < 20; ++attempt) {
    int catches = 0;
    bar.SetUp(1.2f);
    GameEvent::OnForceWiseClockCenter({this, [&] { ++catches; }});
    // At 10 frames a second the marker moves a tenth of a second at a time and can jump over the
    // centre. It must still be caught once and rest at exactly 0.5, and repeated attempts vary
    // where the frames fall.
    RunSeconds(1.2f, /*fps=*/10);
    EXPECT_EQ(catches, 1);
    EXPECT_EQ(bar.MarkerPosition(), 0.5f);
  }
}

}  // namespace
}  // namespace game
