/*
 * Tests graphics without drawing to a screen: shapes are parsed from JSON and measured as meshes,
 * and cameras compose a view whose contents are counted. Renderers, particles, trails and spinners
 * are spawned as prefabs and advanced by running frames. Text layout is checked from the positions
 * of its glyphs.
 */
#include <gmock/gmock.h>

#include "engine/content/codec.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh/mesh_handle.h"
#include "engine/graphics/particles/particle_system.h"
#include "engine/graphics/renderers/draw_once.h"
#include "engine/graphics/renderers/ribbons.h"
#include "engine/graphics/renderers/skinned_mesh_renderer.h"
#include "engine/graphics/text_layout.h"
#include "engine/graphics/view.h"
#include "engine/scene/node.h"
#include "support/test_world.h"

namespace engine {
namespace {

class GraphicsTest : public testing_support::WorldTest {
 protected:
  template <class T>
  static T Parse(std::string_view json) {
    T value;
    ReadJsonText(json, "test", Reader::Mode::Strict, [&](const Reader& in) { ReadValue(value, in); });
    return value;
  }

  Camera& SpawnCamera() {
    return *Spawn(R"({"position": [0, 0, -10], "Camera": {"cullingMask": ["Default"]}})").Get<Camera>();
  }

  // Composes a new view on each call, so a test sees the scene as it is at that moment.
  static View Look(const Camera& camera) {
    View view;
    camera.Compose(view);
    return view;
  }
};

void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_LT(glm::distance(actual, expected), 0.01f) << actual.x << ", " << actual.y << ", " << actual.z;
}

// Positive only when the triangles face outwards, and right only when they close.
float Volume(const Mesh& mesh) {
  float volume = 0;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](std::size_t offset) { return mesh.vertices[mesh.indices[i + offset]].position; };
    // Adds the signed volume of the tetrahedron between each triangle and the origin. On a closed
    // mesh the parts outside it cancel out, wherever the mesh lies.
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

TEST_F(GraphicsTest, SolidShapesAreClosedAndFaceOutwards) {
  // The volumes follow from geometry: a box of 3 tapered to a point holds 27 / 3 = 9, and the
  // tube's 3.6 exceeds a plain cylinder's 3.14 because its ends are rounded. The bevelled square
  // narrows from 16 to 4 at both ends, which gives 2 * (16 + 4 + 8) / 3 = 18.67. In the last case
  // a copy of scale 2 adds 8 to 1, and the negative scale must not turn the faces inwards.
  const std::pair<const char*, float> cases[] = {
      {R"("shape": "Sphere", "radius": 1)", 4.19f},
      {R"("shape": "Dome", "radius": 1, "flat": true)", 2.09f},
      {R"("shape": "Box", "size": [1, 2, 3])", 6},
      {R"("shape": "Box", "size": 2, "round": 0.2)", 7.8f},
      {R"("shape": "Box", "size": 3, "taper": 0)", 9},
      {R"("shape": "Capsule", "radius": 1, "from": [0, 0, 0], "to": [2, 0, 0])", 10.47f},
      {R"("shape": "Cone", "radius": 1, "from": [0, 3, 0], "to": [0, 0, 0])", 3.14f},
      {R"("shape": "Torus", "radius": 2, "thickness": 0.5)", 8.9f},
      {R"("shape": "Lathe", "points": [[0, 0], [1, 0], [1, 1], [0, 1]])", 3.14f},
      {R"("shape": "Extrude", "depth": 1, "points": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]])", 3},
      {R"("shape": "Extrude", "depth": 2, "bevel": 1, "points": [[0, 0], [4, 0], [4, 4], [0, 4]])", 18.67f},
      {R"("shape": "Tube", "radius": 0.5, "path": [[0, 0, 0], [0, 2, 0], [0, 4, 0]])", 3.6f},
      {R"("shape": "Box", "size": 1, "mirror": "X", "repeat": {"count": 3, "move": [0, 2, 0]})", 6},
      {R"("shapes": [{"shape": "Box", "size": 1}], "copies": [[0, 0, 0], [5, 0, 0, 45, 2]], "scale": [-1, 1, 1])", 9},
  };
  for (const auto& [fields, volume] : cases) {
    // Placed away from the origin so that a missing face changes the sum. The tolerance of 3
    // percent allows for curves made of flat sides.
    const auto mesh = Parse<MeshHandle>(fmt::format(R"([{{{}, "sides": 48, "at": [3, -2, 1]}}])", fields));
    EXPECT_NEAR(Volume(*mesh), volume, volume * 0.03f) << fields;
  }
}

TEST_F(GraphicsTest, OutlinesStayWholeAtSharpCorners) {
  const auto box = Parse<MeshHandle>(R"([{"shape": "Box", "size": 2}])");
  // At a box's corner the hull has to point along the diagonal for every face that meets there. If
  // each face used its own normal, the outline would split open at the edges.
  for (const MeshVertex& vertex : box->vertices) ExpectNear(Normalized(vertex.hull), Normalized(vertex.position));
}

TEST_F(GraphicsTest, FaultyContentIsNamed) {
  // The case with "ArmL" names only ArmR, but mirroring the shape also asks for the bone on the
  // other side, which this prefab lacks.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"MeshRenderer": {"mesh": [{"radius": 1}]}})", "needs a shape"},
      {R"({"MeshRenderer": {"mesh": [{"shape": "Tube", "path": [[0, 0, 0]]}]}})", "two points"},
      {R"({"MeshRenderer": {"mesh": [{"shape": "Box", "copies": [[1, 2]]}]}})", "a copy is"},
      {R"({"SpriteRenderer": {"sprite": "images/nothing.svg"}})", "images/nothing.svg"},
      {R"({"SpriteRenderer": {"sprite": {"file": "images/particles/dot.svg", "borders": 40}}})", "borders"},
      {R"({"/ArmR": {}, "SkinnedMeshRenderer": {"mesh": [{"shape": "Box", "bone": "ArmR", "mirror": "X"}]}})", "ArmL"},
      {R"({"ParticleSystem": {"duration": 0}})", "duration"},
  };
  for (const auto& each : cases) {
    EXPECT_THAT([&] { Spawn(each.first); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(each.second)));
  }
}

TEST_F(GraphicsTest, SkinnedShapesFollowTheirBonesAlsoInACopy) {
  Node& figure = Spawn(R"({"position": [10, 0, 0], "/ArmL": {"position": [-1, 0, 0]}, "/ArmR": {"position": [1, 0, 0]},
      "/Body": {"SkinnedMeshRenderer": {"mesh": [{"shape": "Box", "size": 1, "at": [1, 0, 0], "bone": "ArmR", "mirror": "X"}]}}})");
  // The mirrored box sits at -1 from ArmL, and this turn swings it up to 1 above the bone. It then
  // covers x from -1.5 to -0.5 and y from 0.5 to 1.5, while the box on ArmR covers x from 1.5 to
  // 2.5.
  figure.Find("ArmL")->SetLocalEuler({0, 0, -90});
  // The copy must find its bones in the figure it is placed under. The bounds are in the
  // renderer's own space, so the figure's position of 10 does not appear in them.
  const Mesh baked = figure.Find("Body")->Instantiate(&figure).Get<SkinnedMeshRenderer>()->BakeMesh();
  ExpectNear(baked.Bounds().min, {-1.5f, -0.5f, -0.5f});
  ExpectNear(baked.Bounds().max, {2.5f, 1.5f, 0.5f});
}

TEST_F(GraphicsTest, ProjectionRaysAndDrawingAgree) {
  Camera& camera = SpawnCamera();
  // A tilted camera, so that swapped or ignored axes cannot pass by chance.
  camera.GetNode().SetEuler({10, 5, 0});
  const Vec3 point(2, 1, 3);
  const Vec3 onScreen = camera.WorldToScreenPoint(point);
  const Ray ray = camera.ScreenPointToRay(Vec2(onScreen));
  ExpectNear(ray.origin + ray.direction * glm::distance(ray.origin, point), point);

  const Vec4 clip = Look(camera).worldToClip * Vec4(point, 1);
  // Dividing by w gives -1 to 1, which the viewport maps to 0 to 1. Its third value is the depth,
  // equal to w.
  ExpectNear(camera.WorldToViewportPoint(point), {Vec2(clip) / clip.w * 0.5f + 0.5f, clip.w});
  // The point lies to the right of the view's centre; this catches a picture that is mirrored in
  // both calculations alike.
  EXPECT_GT(clip.x, 0);
}

TEST_F(GraphicsTest, ACameraSeesOnlyRunningRenderersOnItsLayersAndInItsFrustum) {
  const Camera& camera = SpawnCamera();
  const char* cube = R"({"MeshRenderer": {"mesh": [{"shape": "Box"}]}})";
  const MeshRenderer& seen = *Spawn(cube).Get<MeshRenderer>();
  // This cube and the next three must each be left out for a different reason: its layer, being
  // inactive, lying far to the side, and lying behind the camera at -10.
  Spawn(cube).layer = 1;
  Spawn(cube).SetActive(false);
  Spawn(cube).SetPosition({50, 0, 0});
  Spawn(cube).SetPosition({0, 0, -20});
  DrawMeshOnce(seen.mesh, Mat4{1}, {}, 0);
  // The first cube and the mesh drawn once; a frame later only the cube remains.
  EXPECT_EQ(Look(camera).meshes.size(), 2);
  RunFrames(1);
  EXPECT_EQ(Look(camera).meshes.size(), 1);
}

TEST_F(GraphicsTest, ParticlesPlayToExactlyTheirDurationAndAgainWhenShown) {
  Node& node =
      Spawn(R"({"ParticleSystem": {"duration": 0.5, "burst": 5, "bursts": [[0.25, 2]], "rate": 21, "lifetime": 1}})");
  const ParticleSystem& system = *node.Get<ParticleSystem>();
  for (const int fps : {20, 144}) {
    RunSeconds(0.7f, fps);
    EXPECT_EQ(system.PlaybackTime(), system.duration);
    // A rate of 21 over 0.5 seconds gives 10.5, so 10 whole particles join the two bursts. None
    // has died yet, as each lives for a second.
    EXPECT_EQ(system.ParticleCount(), 5 + 2 + 10) << fps;
    node.SetActive(false);
    node.SetActive(true);
    EXPECT_EQ(system.ParticleCount(), 0);
  }
  // The last particle appears by 0.5 seconds and lives for 1, so all are gone after 1.5.
  RunSeconds(1.6f);
  EXPECT_EQ(system.ParticleCount(), 0);
}

TEST_F(GraphicsTest, ASwingTrailShowsWhileEmittingAndThenFades) {
  const Camera& camera = SpawnCamera();
  // The spinner keeps the trail moving, since a trail at rest would have no length to show.
  SwingTrail& trail = *Spawn(R"({"SwingTrail": {"time": 0.2}, "Spinner": {"axis": [720, 0, 0]}})").Get<SwingTrail>();
  const auto showsAfter = [&](float seconds) {
    RunSeconds(seconds);
    return !Look(camera).effects.Indices().empty();
  };
  EXPECT_FALSE(showsAfter(0.1f));
  trail.SetEmitting(true);
  EXPECT_TRUE(showsAfter(0.1f));
  trail.SetEmitting(false);
  EXPECT_TRUE(showsAfter(0.1f));
  // By now 0.25 seconds have passed since emission stopped, more than the 0.2 that the trail
  // lasts.
  EXPECT_FALSE(showsAfter(0.15f));
}

TEST_F(GraphicsTest, SpinnersEachDrawASpeedWithinTheirPadding) {
  std::vector<Node*> tops;
  for (int i = 0; i < 2; ++i) tops.push_back(&Spawn(R"({"Spinner": {"axis": [0, 90, 0], "axisPadding": [0, 30, 0]}})"));
  RunSeconds(1);
  // The speed lies between 60 and 120 degrees a second; the extra 2 degrees allow for the last
  // frame.
  for (const Node* top : tops) EXPECT_NEAR(top->LocalEuler().y, 90, 32);
  EXPECT_NE(tops[0]->LocalEuler().y, tops[1]->LocalEuler().y);
}

// Without a host's font, every character is half an em wide.
TEST_F(GraphicsTest, TextWrapsAtSpacesAndShrinksToFit) {
  TextLayout layout;
  // At 5 units a character, "aa bé" takes 25 of the 26 available. The eight c's need 40 and go on
  // a line of their own, where they overflow instead of being split.
  layout.Set("aa b\u00e9 cccccccc\nd", {.size = 10, .align = {0, 1}, .wrap = true}, {0, 0, 26, 100});
  const auto glyphs = layout.Glyphs();
  // Spaces and the line break count as glyphs, and é counts as one although it takes two bytes.
  ASSERT_EQ(glyphs.size(), 16);
  EXPECT_EQ(glyphs[4].character, U'\u00e9');
  EXPECT_EQ(glyphs[4].pen, glyphs[0].pen + Vec2(20, 0));
  EXPECT_EQ(glyphs[6].pen.x, 0);
  EXPECT_EQ(glyphs[13].pen.y, glyphs[6].pen.y);
  EXPECT_LT(glyphs[15].pen.y, glyphs[6].pen.y);

  layout.Set("12345678", {.size = 10, .shrink = true}, {0, 0, 20, 100});
  EXPECT_LE(layout.Size().x, 20);
  // The text would be 40 wide unshrunk. It has to fit into 20 without becoming much smaller than
  // that needs.
  EXPECT_GT(layout.Size().x, 18);
}

}  // namespace
}  // namespace engine
