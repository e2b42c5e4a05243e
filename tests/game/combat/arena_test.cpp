#include "engine/core/time.h"
#include "game/combat/arena/slow_motion_controller.h"
#include "support/test_world.h"

namespace game {
namespace {

class SlowMotionTest : public testing_support::WorldTest {
 protected:
  SlowMotionController& slowMotion = Node::Create("Slow").Add<SlowMotionController>();
};

TEST_F(SlowMotionTest, SlowsTheGameAndReturnsToFullSpeedFromWhereverItWas) {
  RunSeconds(1.1f);
  EXPECT_FLOAT_EQ(Time::Scale(), 0.5f);

  slowMotion.SetEnabled(false);
  RunSeconds(1.1f);
  slowMotion.SetEnabled(true);
  RunSeconds(0.5f);
  const float reached = Time::Scale();
  ASSERT_GT(reached, 0.5f);
  ASSERT_LT(reached, 1);

  slowMotion.SetEnabled(false);
  RunFrames(1);
  EXPECT_GE(Time::Scale(), reached);
  EXPECT_LT(Time::Scale(), (reached + 1) / 2);
  RunSeconds(1.1f);
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace game
