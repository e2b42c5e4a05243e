/*
 * Pins down the exact results of the helper functions, from number and time texts through list
 * edits and geometry to tweened paths and picture files. Fixed results are compared directly,
 * often from a table of inputs; random ones are judged over many draws, and moving nodes by how
 * near they come to a point. Tests that need frames, random numbers or provided services build on
 * the fixture, the others are plain tests.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/graphics/camera.h"
#include "engine/graphics/display.h"
#include "engine/ui/canvas.h"
#include "game/framework/helpers/fake_name.h"
#include "game/framework/helpers/game_extensions.h"
#include "game/framework/helpers/helper.h"
#include "game/framework/helpers/list_ext.h"
#include "game/framework/helpers/number_ext.h"
#include "game/framework/helpers/object_extension.h"
#include "game/framework/helpers/range.h"
#include "game/framework/helpers/rect_ext.h"
#include "game/framework/helpers/string_ext.h"
#include "game/framework/helpers/texture_2d_ext.h"
#include "game/framework/helpers/tween_jump_ext.h"
#include "game/framework/helpers/vector_ext.h"
#include "support/test_world.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Letters = std::vector<char>;

class HelpersTest : public testing_support::WorldTest {
 protected:
  // How near the node comes to `point` over the next second.
  float ClosestApproach(const Node& node, Vec3 point) {
    float closest = glm::distance(node.Position(), point);
    // Runs 1.01 seconds in steps of a millisecond: long enough for a one-second tween to finish,
    // and fine enough that a node does not skip past the point by more than the tolerance of 0.02.
    for (int frame = 0; frame < 1010; ++frame) {
      RunFrames(1, 0.001f);
      closest = std::min(closest, glm::distance(node.Position(), point));
    }
    return closest;
  }
};

// Groups of three digits are dropped until the rest fits, and each group moves the code on by one.
// 123456789 with 6 loses one group and gives 123,456K. Decimals are cut, not rounded: 1239567
// gives 1.23M, not 1.24M.
TEST(NumberExtTest, CutsToTheLeadingDigitsAndACode) {
  const struct {
    std::int64_t value;
    // `digit` counts the minus sign as well: -123456 fits into 7 but not into 6. With 2, less than
    // a whole group, the number comes out plain.
    int digit, precision;
    const char* text;
  } cases[] = {{0, 3, 0, "0"},
               {999, 3, 2, "999"},
               {1000, 3, 0, "1K"},
               {1000, 5, 0, "1,000"},
               {123456, 5, 0, "123K"},
               {999999, 3, 0, "999K"},
               {999999, 6, 0, "999,999"},
               {1000000, 6, 0, "1,000K"},
               {123456789, 6, 0, "123,456K"},
               {1234567, 9, 0, "1,234,567"},
               {INT64_MAX, 3, 0, "9ab"},
               {INT64_MAX, 5, 0, "9,223aa"},
               {1239567, 3, 2, "1.23M"},
               {12345, 5, 2, "12,345.00"},
               {1500, 3, 5, "1.50000K"},
               {1234567, 2, 2, "1234567"},
               {-123456, 7, 0, "-123,456"},
               {-123456, 6, 0, "-123K"}};
  for (const auto& c : cases) EXPECT_EQ(NumberExt::ToShortString(c.value, c.digit, c.precision), c.text);

  EXPECT_EQ(NumberExt::ToShortString(999.4, 3, 1), "999");
  EXPECT_EQ(NumberExt::ToShortString(1499.6, 5), "1,500");
  // In a text the exponent counts groups of three, not powers of ten. Five groups give aa, as in
  // the second INT64_MAX row, so 31 is 26 codes further on: ba. Too large an exponent stops at zz,
  // and a negative one adds no code.
  EXPECT_EQ(NumberExt::ToShortString("1.5E+31", 3, 2), "1.50ba");
  EXPECT_EQ(NumberExt::ToShortString("12E+9999", 3), "12zz");
  EXPECT_EQ(NumberExt::ToShortString("12E-2", 3), "12");
}

TEST_F(HelpersTest, RandomValueIsNearlyAlwaysEven) {
  int odd = 0;
  for (int i = 0; i < 2000; ++i) odd += std::fmod(NumberExt::RandomValue(), 2) == 1;
  EXPECT_GT(odd, 10);
  EXPECT_LT(odd, 100);
}

TEST_F(HelpersTest, ShuffleReachesEveryOrderAndRandomKeepsToWhatIsAllowed) {
  std::set<Letters> orders;
  const Letters pair{'A', 'B'}, twins{'A', 'A'}, none;
  for (int i = 0; i < 100; ++i) {
    // Three letters have six orders, so a hundred shuffles are all but certain to show each of
    // them.
    Letters letters{'A', 'B', 'C'};
    ListExt::Shuffle(letters);
    orders.insert(letters);
    ASSERT_EQ(*ArrayExt::Random(pair, 'A'), 'B');
  }
  EXPECT_EQ(orders.size(), 6u);
  // When the exclusion would leave nothing, it is ignored; only an empty list gives null.
  EXPECT_EQ(*ListExt::Random(twins, {'A'}), 'A');
  EXPECT_EQ(ListExt::Random(none), nullptr);
}

TEST_F(HelpersTest, ListsAreEditedByValue) {
  Letters letters{'A', 'B', 'A'};
  // Pop returns the last value but takes out the first element equal to it, so A, B, A becomes B,
  // A.
  EXPECT_EQ(ListExt::Pop(letters), 'A');
  EXPECT_THAT(letters, ElementsAre('B', 'A'));
  ListExt::Unshift(letters, 'A');
  // Index 3 lies past the end of A, B, A, so X is not stored. C then takes index 1, both As go,
  // and PopRandom has only C left, which empties the list for the Shift below.
  ListExt::Replace(letters, 'X', 3);
  ListExt::Replace(letters, 'C', 1);
  EXPECT_EQ(ListExt::RemoveAll(letters, {'A'}), 2);
  EXPECT_EQ(ListExt::PopRandom(letters), 'C');
  EXPECT_THROW(ListExt::Shift(letters), std::out_of_range);
}

TEST(ListExtTest, WalksWrapOnlyWhenAsked) {
  const Letters letters{'A', 'B', 'C', 'D'};
  EXPECT_EQ(ListExt::Next(letters, 'B', false), 'C');
  EXPECT_EQ(ListExt::Next(letters, 'D', true), 'A');
  EXPECT_EQ(ListExt::Next(letters, 'D', false), 'D');
  // A value that is not in the list is followed by the first element.
  EXPECT_EQ(ListExt::Next(letters, 'X', false), 'A');
  EXPECT_THAT(ListExt::SubList(letters, 2, 3), ElementsAre('C', 'D'));
  // Wrapping takes each element at most once, so asking for 9 still gives four.
  EXPECT_THAT(ListExt::SubList(letters, 2, 9, true), ElementsAre('C', 'D', 'A', 'B'));
  EXPECT_THAT(ListExt::SubList(letters, 4, 1, true), IsEmpty());
  EXPECT_THROW(std::ignore = ListExt::SubList(letters, -1), std::out_of_range);
}

TEST(ListExtTest, TheFirstKeyThatBeatsTheStartValueWins) {
  const std::vector<float> keys{3, NAN, 5, 5};
  // Only a strictly greater key replaces the best so far: 3 beats 0, NAN compares false, the first
  // 5 beats 3 and the second does not.
  EXPECT_EQ(ListExt::MaxBy(keys, std::identity{}, 0), &keys[2]);
  EXPECT_EQ(ListExt::MaxBy(keys, std::identity{}, 5), nullptr);
  EXPECT_EQ(ListExt::MinBy(keys, std::identity{}, 9), &keys[0]);
}

TEST_F(HelpersTest, TextsHaveTheirFixedForms) {
  // Hours appear from 3600 on. Whole days are dropped, as 90061 is a day and 01:01:01, and so is
  // the sign.
  for (const auto& [seconds, text] : std::map<std::int64_t, std::string>{
           {59, "00:59"}, {3599, "59:59"}, {3600, "01:00:00"}, {90061, "01:01:01"}, {-75, "01:15"}}) {
    EXPECT_EQ(Helper::ToHourFormat(seconds), text);
  }
  EXPECT_EQ(Helper::GenerateSHA256("abc"), "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
  EXPECT_EQ(StringExt::ToTitleCase("the hERO's HP dual-sword"), "The Hero's HP Dual-Sword");
  EXPECT_EQ(StringExt::RemoveSpace("a b  c\t"), "abc\t");
  EXPECT_THAT(FakeName::Ins()->nameList, testing::Contains(FakeName::RandomName()));
}

TEST(XorshiftTest, ShiftsRightWithTheSignBit) {
  EXPECT_EQ((Helper::Xorshift{1, 2, 3, 4}.Next()), 2061);
  // The sign bit gets smeared: 0x80000000 shifted right by 8 is 0xFF800000, and the two combined
  // give 0x7F800000. A shift that fills with zeros would end in a negative number.
  EXPECT_EQ((Helper::Xorshift{INT32_MIN, 0, 0, 0}.Next()), 2139095040);
}

TEST_F(HelpersTest, RangesRectanglesAndAngles) {
  Range reversed{5, 2};
  EXPECT_FALSE(reversed.InRange(3));
  reversed.Validate();
  EXPECT_TRUE(reversed.InRange(3));
  EXPECT_EQ(Range::By(0, 10).IntersectValue({5, 20}), 5);
  EXPECT_EQ(Range::By(0, 10).IntersectValue({11, 20}), 0);
  EXPECT_EQ(Range::By(2.5f, 2.5f).RandomInt(), 2);

  // Without a pivot the centre stays put, here (5, 2); with the pivot (0, 0) the corner does.
  EXPECT_EQ(RectExt::ScaleSizeBy({0, 0, 10, 4}, 2), (Rect{-5, -2, 20, 8}));
  EXPECT_EQ(RectExt::ScaleSizeBy({0, 0, 10, 4}, Vec2(2, 1), Vec2(0, 0)), (Rect{0, 0, 20, 4}));
  EXPECT_FLOAT_EQ(Vector3Ext::AngleY(kZero, {0, 0, -1}), 180);
  // The y part is ignored, so only the sign of x decides between -90 and 90.
  EXPECT_FLOAT_EQ(Vector2Ext::AngleY({0, 0}, {-2, 7}), -90);
  EXPECT_LT(glm::distance(Helper::Rotate2D(kRight, kZero) * kUp, kRight), 1e-5f);
}

TEST_F(HelpersTest, ChildrenAndComponentsGoAtTheEndOfTheFrame) {
  Node& node = Spawn(R"({"TickTimer": {}, "Point": {}, "/A": {}, "/B": {}, "/C": {}})");
  ObjectExtension::RemoveAllChildren(node);
  ObjectExtension::RemoveAllComponents(node);
  EXPECT_EQ(node.ChildCount(), 3);
  RunFrames(1);
  EXPECT_EQ(node.ChildCount(), 0);
  EXPECT_TRUE(node.Components().empty());
}

TEST_F(HelpersTest, ASplineBendsByTheDirectionItComesFrom) {
  using enum DirectionCharacter;
  // Halfway between 4 and 0 lies x = 2. Coming from a side lifts that point by one, to (2, 1);
  // coming from below shifts it along x, to (3, 0).
  const struct {
    float startX;
    DirectionCharacter from;
    Vec3 middle;
  } cases[] = {{4, LEFT, {2, 1, 0}}, {4, DOWN, {3, 0, 0}}, {-4, RIGHT, {-2, 1, 0}}};
  for (const auto& c : cases) {
    Node& node = Node::Create("Number");
    node.SetPosition({c.startX, 0, 0});
    bool isDone = false;
    GameExtensions::MoveTweenSpline(node, kZero, 1, c.from, 1, Ease::Linear, {this, [&] { isDone = true; }});
    // This call also runs the tween to its end, so the two checks after it depend on coming later.
    EXPECT_LT(ClosestApproach(node, c.middle), 0.02f);
    EXPECT_TRUE(isDone);
    EXPECT_LT(glm::length(node.Position()), 1e-4f);
  }
}

TEST_F(HelpersTest, AJumpPassesThroughItsRaisedPoints) {
  Node& node = Node::Create("Jumper");
  TweenJumpExt::Jump3D(node, {3, 0, 0}, 2, 1);
  EXPECT_LT(ClosestApproach(node, {1.5f, 2, 0}), 0.02f);
  // Starts at x = 3, where the first jump ended. The two offsets apply at a third and two thirds
  // of the way, so kUp raises the point at x = 5.
  TweenJumpExt::Jump3D(node, {6, 0, 0}, 1, kZero, kUp);
  EXPECT_LT(ClosestApproach(node, {5, 1, 0}), 0.02f);
}

TEST_F(HelpersTest, CanvasPointsCountFromTheCentreOfTheView) {
  Spawn(R"({"Camera": {"fieldOfView": 90}})");
  EXPECT_LT(glm::length(GameExtensions::WorldToCanvas({0, 0, 5})), 0.1f);
  // With a field of view of 90 degrees, the view reaches 5 units down at depth 5, so this point
  // lies on the lower edge.
  EXPECT_NEAR(GameExtensions::WorldToCanvas({0, -5, 5}).y, -Canvas::Size().y / 2, 0.1f);
}

// Draws one translucent pixel, and keeps picture files in memory.
struct FakeGraphicsHost : Display, ImageCodec {
  Bitmap Capture(int /*superSize*/) override { return {}; }
  Bitmap ReadPixels(const Texture& /*texture*/) override { return {{1, 1}, {{9, 8, 7, 6}}}; }
  Bitmap Load(const std::filesystem::path& file) override { return files.at(file); }
  void SavePng(const Bitmap& bitmap, const std::filesystem::path& file) override { files[file] = bitmap; }

  std::map<std::filesystem::path, Bitmap> files;
};

TEST_F(HelpersTest, ARenderTargetGoesToAFileAndBack) {
  Provide<Display>(PerRun<FakeGraphicsHost>());
  Provide<ImageCodec>(PerRun<FakeGraphicsHost>());
  const Texture target(kBlack, {1, 1});
  // The leading slash still means a place under the data folder. The fake codec writes nothing to
  // disk, so the folder has to come from WriteToFile, and Opaque turns the alpha of 6 into 255.
  Texture2DExt::WriteToFile(*Texture2DExt::ToTexture(target, Texture2DExt::PixelFormat::Opaque), "/shots/a.png");
  EXPECT_TRUE(std::filesystem::is_directory(data.path / "shots"));
  const auto texture = Texture2DExt::ReadFromFile("/shots/a.png");
  EXPECT_THAT(std::get<Bitmap>(texture->GetSource()).pixels, ElementsAre(Rgba{9, 8, 7, 255}));
}

}  // namespace
}  // namespace game
