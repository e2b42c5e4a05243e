/*
 * Renders small scenes without a window and compares single pixels, or counts of one exact colour,
 * with what the scene should show. The fixture sets a screen of 108 by 192 and a camera with a
 * blue background, so blue means that nothing covers a point. Tests spawn nodes from JSON, then
 * capture a frame or read a texture back. The letterbox arithmetic is checked without any drawing.
 */
#include "engine/core/input.h"
#include "engine/core/per_run.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderers/mesh_renderer.h"
#include "engine/scene/node.h"
#include "platform/letterbox.h"
#include "platform/offscreen_display.h"
#include "platform/sdl_image_codec.h"
#include "platform/ttf_font.h"
#include "support/test_world.h"

namespace platform {
namespace {

using namespace engine;

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};

class DrawingTest : public testing_support::WorldTest {
 protected:
  DrawingTest() {
    Input::SetScreen({.size = {108, 192}});
    Provide<Font>(font);
    Spawn(R"({"position": [0, 0, -10], "Camera": {"background": "#00f", "cullingMask": ["Default"]}})");
  }

  // `share` runs from the bottom left.
  static Rgba At(const Bitmap& bitmap, Vec2 share) {
    // Rows are stored from the top, hence 1 - y. In a bitmap of 108 by 192, {0.75, 0.25} is pixel
    // (81, 144), at index 144 * 108 + 81 = 15633. A y of 0 would give a row past the end, and an x
    // of 1 the next row.
    const glm::ivec2 pixel(Vec2(share.x, 1 - share.y) * bitmap.size.ToVec2());
    return bitmap.pixels.at(pixel.y * bitmap.size.width + pixel.x);
  }
  // Captures a new frame on each call and counts exact matches only, so a blended edge pixel
  // counts for neither colour.
  std::ptrdiff_t Count(Rgba color) { return std::ranges::count(display.Capture(1).pixels, color); }

  TtfFont font;
  OffscreenDisplay display;
};

TEST_F(DrawingTest, MeshesAreDrawnTheRightWayRoundWithTheirOutline) {
  Spawn(
      R"({"position": [1.6, 2.9, 0], "MeshRenderer": {"mesh": [{"shape": "Sphere", "radius": 1, "color": "#f00", "glow": 1}],
            "material": {"gloss": 0, "outlineWidth": 0.2, "outlineColor": "#000"}}})");
  const Bitmap frame = display.Capture(2);
  EXPECT_EQ(frame.size, (PixelSize{216, 384}));
  EXPECT_EQ(At(frame, {0.75f, 0.75f}), kRed);
  EXPECT_EQ(At(frame, {0.57f, 0.75f}), (Rgba{0, 0, 0, 255}));
  // The sphere stands up and to the right of the centre. A mirrored picture would put it over this
  // point, and one that is upside down over the next.
  EXPECT_EQ(At(frame, {0.25f, 0.75f}), kBlue);
  EXPECT_EQ(At(frame, {0.75f, 0.25f}), kBlue);
}

TEST_F(DrawingTest, BothDissolvesTakeAMeshAwayByDegrees) {
  Material& material = Spawn(R"({"MeshRenderer": {"mesh": [{"shape": "Box", "size": 4, "color": "#f00"}],
                                 "material": {"shader": "Unlit"}}})")
                           .Get<MeshRenderer>()
                           ->material;
  const Material whole = material;
  for (const auto& [property, steps] :
       {std::pair{MaterialProperty::DissolveValue, Vec3(0.4f, 0.6f, 1)}, {MaterialProperty::Height, Vec3(1, 0, -1)}}) {
    // Starting again from the untouched copy keeps the first property's dissolve out of the second
    // one's run.
    material = whole;
    std::ptrdiff_t background = Count(kBlue);
    for (const float value : {steps.x, steps.y, steps.z}) {
      material.SetFloat(property, value);
      // Count runs before the exchange, so `before` gets the previous step's count and
      // `background` the new one. Each step must therefore uncover strictly more blue than the
      // last.
      const std::ptrdiff_t before = std::exchange(background, Count(kBlue));
      EXPECT_GT(background, before) << EnumName(property) << " " << value;
    }
    EXPECT_EQ(Count(kRed), 0);
  }
}

TEST_F(DrawingTest, ATargetKeepsWhatItsCameraSawLastEvenIfNothingWasDrawnThen) {
  Node& cube = Spawn(
      R"({"layer": "Enemy", "MeshRenderer": {"mesh": [{"shape": "Box", "color": "#0f0"}], "material": {"shader": "Unlit"}}})");
  Node& camera = Spawn(R"({"position": [0, 0, -3], "Camera": {"targetTexture": {"target": "avatar", "size": 32}}})");
  RunFrames(2);
  // No picture has been asked for yet. By the time ReadPixels does so, the camera is off and the
  // cube is gone, yet the green must still be there.
  camera.SetActive(false);
  cube.Destroy();
  RunFrames(1);
  const Bitmap picture = display.ReadPixels(*camera.Get<Camera>()->targetTexture.texture);
  EXPECT_EQ(At(picture, {0.5f, 0.5f}), kGreen);
  EXPECT_EQ(At(picture, {0.05f, 0.5f}).a, 0);
}

TEST_F(DrawingTest, APortraitFitsItsModelAndSurvivesAFile) {
  WriteContent("prefabs/pole", R"({"/Far": {"position": [40, 7, 0], "MeshRenderer": {
      "mesh": [{"shape": "Box", "size": [5, 30, 1], "color": "#f00"}], "material": {"shader": "Unlit"}}}})");
  // The quarter turn lays the pole down, 30 wide and 5 high. Its offset of (40, 7) must not push
  // it out of the picture, and the margin at the left ends between 2% and 8% of the width.
  const Bitmap portrait = display.ReadPixels(*Sprite::OfModel(Prefab("prefabs/pole"), {.turn = {0, 0, 90}}).texture);
  EXPECT_EQ(At(portrait, {0.08f, 0.5f}), kRed);
  EXPECT_EQ(At(portrait, {0.02f, 0.5f}).a, 0);
  EXPECT_EQ(At(portrait, {0.5f, 0.8f}).a, 0);

  SdlImageCodec codec;
  codec.SavePng(portrait, data.path / "pole.png");
  EXPECT_TRUE(codec.Load(data.path / "pole.png").pixels == portrait.pixels);
  EXPECT_THROW(codec.SavePng(portrait, data.path / "missing/pole.png"), std::runtime_error);
}

TEST_F(DrawingTest, ACapitalIsCentredAndOutlined) {
  Spawn(R"({"TextRenderer": {"text": "I", "size": 6, "color": "#f00", "outlineColor": "#0f0", "outline": 0.1}})");
  const Bitmap frame = display.Capture(1);
  // Both sets of heights are symmetrical about 0.5, so a letter that sat too high or too low would
  // miss its fill or its outline at one end.
  for (const float y : {0.34f, 0.5f, 0.66f}) EXPECT_EQ(At(frame, {0.5f, y}), kRed) << y;
  for (const float y : {0.29f, 0.71f}) EXPECT_EQ(At(frame, {0.5f, y}), kGreen) << y;
}

TEST(LetterboxTest, BarsAppearOnlyBeyondTheSupportedShapes) {
  EXPECT_EQ(Letterbox({540, 960}), (Rect{0, 0, 540, 960}));
  // The widest shape is 3:4, so a height of 1080 allows a width of 810, with (1920 - 810) / 2 =
  // 555 on either side. The tallest is 3:7, so a width of 300 allows a height of 700, with bars of
  // 150.
  EXPECT_EQ(Letterbox({1920, 1080}), (Rect{555, 0, 810, 1080}));
  EXPECT_EQ(Letterbox({300, 1000}), (Rect{0, 150, 300, 700}));
  EXPECT_FALSE(Letterbox({0, 0}).IsEmpty());
}

}  // namespace
}  // namespace platform
