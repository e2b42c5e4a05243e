// The arena's switches, and where the fighters stand in it.
#include "engine/core/time.h"
#include "game/combat/arena/slow_motion_controller.h"
#include "game/combat/fighter/player_controller.h"
#include "support/test_world.h"

namespace game {
namespace {

class SlowMotionTest : public testing_support::WorldTest {
 protected:
  // Enabled from its creation, so the slowdown is already under way when a test starts to run
  // time.
  SlowMotionController& slowMotion = Node::Create("Slow").Add<SlowMotionController>();
};

TEST_F(SlowMotionTest, SlowsTheGameAndReturnsToFullSpeedFromWhereverItWas) {
  RunSeconds(1.1f);
  EXPECT_FLOAT_EQ(Time::Scale(), 0.5f);

  slowMotion.SetEnabled(false);
  RunSeconds(1.1f);
  slowMotion.SetEnabled(true);
  // Stops partway through the slowdown, so that the way back begins from neither end.
  RunSeconds(0.5f);
  const float reached = Time::Scale();
  ASSERT_GT(reached, 0.5f);
  ASSERT_LT(reached, 1);

  slowMotion.SetEnabled(false);
  RunFrames(1);
  EXPECT_GE(Time::Scale(), reached);
  // One frame may cover less than half of what is left, which rules out a jump: from 0.75 the
  // scale must stay below 0.875.
  EXPECT_LT(Time::Scale(), (reached + 1) / 2);
  RunSeconds(1.1f);
  EXPECT_EQ(Time::Scale(), 1);
}

using StandOffTest = testing_support::WorldTest;

TEST_F(StandOffTest, TheOpponentStandsOffOnTheSideTheFighterFacesAndTheHalfPointTwoThirdsOfTheWay) {
  const struct {
    // The offset of 1.5 follows the direction, and the half point lies at two thirds of it: 0 +
    // 1.5 and 0 + 1 to the right, 4 - 1.5 and 4 - 1 to the left.
    const char* direction;
    float x, yaw, desPointX, halfPointX;
  } cases[] = {{"RIGHT", 0, -90, 1.5f, 1}, {"LEFT", 4, 90, 2.5f, 3}};
  for (const auto& [direction, x, yaw, desPointX, halfPointX] : cases) {
    SCOPED_TRACE(direction);
    Node& fighter = Spawn(fmt::format(
        R"({{"position": [{}, 0, 0], "rotation": [0, {}, 0],
             "PlayerController": {{"direction": "{}", "offsetDistance": [-1.5, 0, 0]}}}})",
        x, yaw, direction));
    EXPECT_NEAR(fighter.Find("DesPoint")->Position().x, desPointX, 1e-5f);
    EXPECT_NEAR(fighter.Find("Half Des Point")->Position().x, halfPointX, 1e-5f);
  }
}

}  // namespace
}  // namespace game
