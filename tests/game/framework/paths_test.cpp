/*
 * Sends a follower along a row of three points and checks the order of arrival, the path's length
 * and where the travel ends. Row spawns the points and Follow records the journey in trail through
 * two callbacks, one for points and one for ends. Nothing moves until frames are run, except on a
 * path of a single point.
 */
#include "game/framework/paths/movable_path_config.h"
#include "game/framework/paths/movable_path_handler.h"
#include "game/framework/paths/position_change_listener.h"
#include "support/test_world.h"

namespace game {
namespace {

class PathsTest : public testing_support::WorldTest {
 protected:
  // Points named 0, 1 and 2, at x = 0, 1 and 3.
  MovablePathConfig& Row(bool round) {
    // Doubled braces are literal ones for fmt, and the single pair takes the bool. Each call
    // spawns another row.
    return *Spawn(fmt::format(R"({{"MovablePathConfig": {{"round": {}}}, "/0": {{"Point": {{}}}},
        "/1": {{"position": [1, 0, 0], "Point": {{}}}}, "/2": {{"position": [3, 0, 0], "Point": {{}}}}}})",
                              round))
                .Get<MovablePathConfig>();
  }

  // Notes each point reached, and "|" at each end.
  void Follow(bool round) {
    trail.clear();
    follower.MoveWithPath(Row(round).ToMovablePath(), {this, [this] { trail += "|"; }},
                          {this, [this] { trail += follower.Target()->GetNode().name; }});
  }

  Node& node = Node::Create("Follower");
  MovablePathHandler& follower = node.Add<MovablePathHandler>();
  std::string trail;
};

TEST_F(PathsTest, APathIsARingABackAndForthOrASingleTrip) {
  const struct {
    bool round, loop;
    // The follower starts on point 0, so the trail begins with 1. A ring measures 1 + 2 + 3 = 6
    // with its closing leg, an open row 1 + 2 = 3. The last case still measures 6, though without
    // loop the trip ends at point 2.
    std::string_view trail;
    float length;
  } cases[] = {{true, true, "12|012|0", 6}, {false, true, "12|10|12|", 3}, {true, false, "12|", 6}};
  for (const auto& c : cases) {
    follower.loop = c.loop;
    Follow(c.round);
    RunSeconds(3);
    // A looping follower never finishes, so just the beginning of its trail is compared.
    EXPECT_EQ(c.loop ? trail.substr(0, c.trail.size()) : trail, c.trail);
    EXPECT_EQ(Row(c.round).GetLength(), c.length);
  }
  EXPECT_EQ(node.Position(), Vec3(3, 0, 0));
  EXPECT_EQ(follower.Target(), nullptr);
}

TEST_F(PathsTest, NoPointIsReachedWhileGameTimeStandsStill) {
  Time::SetScale(0);
  Follow(true);
  RunFrames(10);
  EXPECT_EQ(trail, "");
}

TEST_F(PathsTest, ACallbackCanStopTheTravel) {
  follower.MoveWithPath(Row(true).ToMovablePath(), {}, {this, [this] { follower.Stop(); }});
  RunSeconds(1);
  EXPECT_NEAR(node.Position().x, 1, 0.11f);
}

TEST_F(PathsTest, ABodyIsDrivenByVelocityTurnedAndLeftAtRest) {
  Node& body = Spawn(R"({"RigidBody": {"useGravity": false, "freezeRotation": true}, "SphereCollider": {},
                         "MovablePathHandler": {"speed": 2, "rotable": true}})");
  // At speed 2 the three units take about a second and a half. The time left over would show a
  // body that coasts past the last point. A yaw of 90 degrees faces along x, the way the row runs.
  body.Get<MovablePathHandler>()->MoveWithPath(Row(true).ToMovablePath());
  RunSeconds(3);
  EXPECT_NEAR(body.Position().x, 3, 0.01f);
  EXPECT_NEAR(body.Euler().y, 90, 1);
}

TEST_F(PathsTest, ASinglePointIsAWholeTripAndAnEmptyPathHasNoPoint) {
  MovablePath path;
  EXPECT_THROW(path.NextPoint(), std::out_of_range);
  path.Append(Row(true).GetPoints()[2]);
  follower.MoveWithPath(path, {this, [this] { trail += "|"; }});
  // No frame has run: the end is reported, and the node placed, within MoveWithPath itself.
  EXPECT_EQ(trail, "|");
  EXPECT_EQ(node.Position().x, 3);
}

TEST_F(PathsTest, AListenerHearsTheFirstFrameAndThenOnlyMoves) {
  int changes = 0;
  node.Add<PositionChangeListener>().OnChanged = {this, [&] { ++changes; }};
  RunFrames(3);
  node.SetPosition(kUp);
  RunFrames(3);
  // One change is for the first frame and one for the move to kUp; the frames at rest add none.
  EXPECT_EQ(changes, 2);
}

}  // namespace
}  // namespace game
