/*
 * Tests how virtual cameras steer the one real camera that carries the brain. The first test shows
 * cameras in turn and follows the real camera's position through the blend; the second checks that
 * a group of subjects is framed tightly at several screen shapes.
 */
#include "engine/camera/virtual_camera.h"

#include "engine/camera/camera_subject.h"
#include "engine/core/input.h"
#include "engine/graphics/camera.h"
#include "engine/scene/node.h"
#include "support/test_world.h"

namespace engine {
namespace {

class VirtualCameraTest : public testing_support::WorldTest {
 protected:
  Camera& main = *Spawn(R"({"Camera": {}, "CameraBrain": {}})").Get<Camera>();
};

TEST_F(VirtualCameraTest, TheLastShownOfTheHighestPriorityIsLiveAndBlendsFromTheMomentItIsShown) {
  Spawn(R"({"position": [1, 0, 0], "VirtualCamera": {}})");
  RunFrames(1);
  EXPECT_EQ(main.GetNode().Position().x, 1);

  const auto& second = *Spawn(R"({"position": [3, 0, 0], "VirtualCamera": {"blendSeconds": 1}})").Get<VirtualCamera>();
  // Shown last, but its lower priority keeps it from taking over or disturbing the blend.
  Spawn(R"({"position": [9, 0, 0], "VirtualCamera": {"priority": -1}})");
  EXPECT_TRUE(second.IsBlending());
  RunSeconds(0.5f);
  // Halfway between 1 and 3 at half of the one-second blend.
  EXPECT_NEAR(main.GetNode().Position().x, 2, 0.01f);
  RunSeconds(0.6f);
  EXPECT_FALSE(second.IsBlending());
  EXPECT_EQ(main.GetNode().Position().x, 3);
}

TEST_F(VirtualCameraTest, SubjectsFillTheWindowWithoutLeavingItOnAnyScreen) {
  Spawn(R"({"rotation": [12, 200, 0], "VirtualCamera": {"frames": ["cast"], "window": [0.1, 0.3, 0.9, 0.7]}})");
  // Belongs to another group, and would force a far wider view if it were framed too.
  Spawn(R"({"position": [50, 0, 0], "CameraSubject": {"group": "crew"}})");
  const Node& cast = Spawn(R"({"/a": {"position": [3, 0, 0], "CameraSubject": {"group": "cast", "size": [1, 4, 1]}},
                               "/b": {"position": [-1, 0, 0], "CameraSubject": {"group": "cast"}}})");
  for (const Vec2 size : {Vec2(540, 1260), Vec2(540, 960), Vec2(768, 1024)}) {
    Input::SetScreen({size});
    RunFrames(1);
    float leastMargin = 1;
    for (const CameraSubject* subject : cast.GetAllInChildren<CameraSubject>()) {
      for (const Vec3 corner : subject->Corners()) {
        const Vec3 seen = main.WorldToViewportPoint(corner);
        leastMargin = std::min({leastMargin, seen.x - 0.1f, 0.9f - seen.x, seen.y - 0.3f, 0.7f - seen.y});
      }
    }
    // Zero means the outermost corner just touches the window's edge. A positive margin would
    // leave room unused, a negative one would put a corner outside.
    EXPECT_NEAR(leastMargin, 0, 1e-4f) << size.x << "x" << size.y;
  }
}

}  // namespace
}  // namespace engine
