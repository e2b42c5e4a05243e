/*
 * Tests when tweens read their start, which clock they follow, what a kill spares and where loops
 * end, by running simulated seconds and checking the node and a completion counter.
 */
#include "engine/tween/tween.h"

#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "support/test_world.h"

namespace engine {
namespace {

class TweenTest : public testing_support::WorldTest {
 protected:
  Node& node = Node::Create("target");
  int completions = 0;
  Callback<> count{this, [this] { ++completions; }};
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndGoesOnWhileHidden) {
  TweenMove(node, Axis::X, 20, 1).SetDelay(1).OnComplete(count);
  node.SetActive(false);
  RunSeconds(0.5f);
  node.SetPosition({10, 0, 0});
  RunSeconds(1);
  // At 1.5 s the tween is halfway. It starts from 10, set during the delay, and the default ease
  // gives 0.75 there: 10 + 10 * 0.75 = 17.5.
  EXPECT_NEAR(node.Position().x, 17.5f, 1e-3f);
  RunSeconds(1);
  EXPECT_EQ(node.Position().x, 20);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KillingATargetSparesItsDelayedCalls) {
  TweenScale(node, 2, 0).OnComplete(count);
  DelayedCall(0.1f, {&node, [this] { completions += 10; }});
  KillTweens(&node);
  TweenScale(node, 3, 0).OnComplete(count);
  RunSeconds(1);
  // The delayed call adds 10 and the later tween 1; the killed tween would have made it 12.
  EXPECT_EQ(completions, 11);
}

TEST_F(TweenTest, OnlyRealTimeGoesOnAtScaleZero) {
  Time::SetScale(0);
  TweenMove(node, Axis::X, 1, 0.1f);
  TweenMove(node, Axis::Y, 1, 0.1f).OnPhysicsStep();
  TweenMove(node, Axis::Z, 1, 0.1f).InRealTime();
  RunSeconds(1);
  EXPECT_EQ(node.Position(), Vec3(0, 0, 1));
}

TEST_F(TweenTest, LoopsPunchesAndPathsEndWhereTheyShould) {
  TweenLocalRotate(node, {0, 40, 0}, 0.2f).SetLoops(3, LoopType::Incremental);
  TweenPunchScale(node, kOne, 0.5f);
  TweenPath(node, {{1, 1, 0}, {2, 0, 0}}, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  RunSeconds(1.5f);
  // At 1.5 s the yoyo is halfway back, at the middle waypoint.
  EXPECT_LT(glm::distance(node.Position(), Vec3(1, 1, 0)), 1e-3f);
  RunSeconds(1);
  EXPECT_EQ(node.Position(), kZero);
  // Incremental loops add up: 3 * 40 = 120.
  EXPECT_NEAR(node.Euler().y, 120, 1e-3f);
  EXPECT_EQ(node.LocalScale(), kOne);
}

}  // namespace
}  // namespace engine
