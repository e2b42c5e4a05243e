/*
 * Tests boxes, taps, buttons, toggles, input fields, layouts, scrolling, screen animations and
 * filled images on spawned canvases. SpawnCanvas builds the nodes from a JSON fragment and makes
 * the buttons append their names to `clicks`, so one string shows which of them fired and in what
 * order. Finger and tap positions, like those of the nodes, are canvas units measured from the
 * middle of the screen.
 */
#include "support/ui_test.h"

#include "engine/core/time.h"
#include "engine/graphics/draw_list.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/screen_animation.h"
#include "engine/ui/toggle.h"

namespace engine {
namespace {

class Toolkit : public testing_support::UiTest {
 protected:
  // `children` is spliced in after the Canvas entry, so it has to be a list of JSON members
  // without outer braces. The listeners are attached from code, which matters for copies, and the
  // frame lets the layout settle before the test looks at it.
  Node& SpawnCanvas(const std::string& children) {
    Node& canvas = Spawn(R"({"Canvas": {}, )" + children + "}");
    for (Button* button : canvas.GetAllInChildren<Button>(true)) {
      button->clicked += {this, [this, button] { clicks += button->GetNode().name; }};
    }
    RunFrames(1);
    return canvas;
  }

  // The names of the buttons that were clicked.
  std::string clicks;
};

Vec2 PlaceOf(const Node& root, std::string_view name) { return root.FindDeep(name)->Position(); }

TEST_F(Toolkit, BoxesFollowTheEdgesOfAnyScreen) {
  const Node& canvas = SpawnCanvas(R"("/Corner": {"Box": {"anchor": "TopRight", "pos": [-100, -50]}},
      "/Plain/Strip": {"Box": {"anchor": "FillBottom", "size": 200, "inset": [40, 10], "pivot": "Bottom"}})");
  // `half` is half the canvas in its own units. 540x960 and 1080x1920 share a shape and so share
  // it; a taller or wider screen makes the canvas larger instead. For the first screen the strip
  // is 2 * 540 - 80 = 1000 wide and stands at 10 - 960 = -950.
  for (const auto& [screen, half] : {std::pair{Vec2(540, 960), Vec2(540, 960)},
                                     {Vec2(540, 1260), Vec2(540, 1260)},
                                     {Vec2(720, 960), Vec2(720, 960)},
                                     {Vec2(1080, 1920), Vec2(540, 960)}}) {
    Input::SetScreen({screen});
    RunFrames(1);
    EXPECT_EQ(PlaceOf(canvas, "Corner"), half - Vec2(100, 50));
    EXPECT_EQ(PlaceOf(canvas, "Strip"), Vec2(0, 10 - half.y));
    EXPECT_EQ(canvas.FindDeep("Strip")->Get<Box>()->Size(), Vec2(2 * half.x - 80, 200));
  }
}

TEST_F(Toolkit, ANodeMovedByCodeStaysThereAndACopyKeepsItsAnchors) {
  Node& canvas = SpawnCanvas(R"("/Small": {"Box": {"size": 200}, "/A": {"Box": {"anchor": "Right", "pos": [-10, 0]}}},
                                "/Hidden": {"active": false, "Box": {"anchor": "Top"}})");
  // The copy's anchor now refers to the canvas instead of the small box: 540 - 10 = 530.
  const Node& copy = canvas.FindDeep("A")->Instantiate(&canvas);
  Node& hidden = *canvas.Find("Hidden");
  // Moved while hidden, before its anchor has placed it. The layout that follows activation must
  // keep the position and express it from the top edge: 40 - 960 = -920.
  hidden.SetPosition({30, 40, 0});
  hidden.SetActive(true);
  RunFrames(2);
  EXPECT_EQ(copy.Position(), Vec3(530, 0, 0));
  EXPECT_EQ(hidden.Position(), Vec3(30, 40, 0));
  EXPECT_EQ(hidden.Get<Box>()->AnchoredPosition(), Vec2(30, 40 - 960));
}

TEST_F(Toolkit, ATapGoesToTheTopmostThingThatTakesTaps) {
  // Each pair gives the node that lies over button A and the name that the tap must bring; ""
  // means that the upper node swallowed it. A box 100 wide at x 70 begins at 20 and misses the tap
  // at 0, while a reach of 30 extends it to -10. In the last case C is large enough, but its
  // parent's crop cuts it off there.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"Button": {}})", "B"},
      {R"({"Image": {}})", "A"},
      {R"({"Image": {"blocksTaps": true}})", ""},
      {R"({"Button": {"enabled": false}})", ""},
      {R"({"Button": {"interactable": false}})", ""},
      {R"({"Button": {}, "active": false})", "A"},
      {R"({"Button": {}, "scale": 0})", "A"},
      {R"({"Button": {}, "Box": {"pos": [70, 0]}})", "A"},
      {R"({"Button": {"reach": 30}, "Box": {"pos": [70, 0]}})", "B"},
      {R"({"Button": {}, "Canvas": {"sortOrder": -1}})", "A"},
      {R"({"Crop": {}, "Box": {"pos": [70, 0]}, "/C": {"Button": {}, "Box": {"size": 500}}})", "A"},
  };
  for (const auto& [above, clicked] : cases) {
    clicks.clear();
    Node& canvas = SpawnCanvas(std::string(R"("/A": {"Button": {}}, "/B": )") + above);
    TapAt({0, 0});
    EXPECT_EQ(clicks, clicked) << above;
    // Without this the buttons of one case would still lie under the tap of the next.
    canvas.Destroy();
  }
}

TEST_F(Toolkit, AClickNeedsPressAndReleaseOnAListeningButton) {
  const Node& canvas = SpawnCanvas(R"("/A": {"Button": {}, "Box": {}},
                                      "/B": {"Button": {"firesOnPress": true}, "Box": {"pos": [300, 0]}})");
  // A press on A released over B clicks neither, though B fires on press, and a canceled touch is
  // no release.
  Finger(TouchPhase::Began, {0, 0});
  Finger(TouchPhase::Ended, {300, 0});
  Finger(TouchPhase::Began, {0, 0});
  Finger(TouchPhase::Canceled, {0, 0});

  Button& button = *canvas.Find("A")->Get<Button>();
  button.SetEnabled(false);
  // A press made while the button is disabled doesn't count, even if the button is enabled again
  // before the release.
  Finger(TouchPhase::Began, {0, 0});
  button.SetEnabled(true);
  Finger(TouchPhase::Ended, {0, 0});
  EXPECT_EQ(clicks, "");

  Finger(TouchPhase::Began, {300, 0});
  EXPECT_EQ(clicks, "B");
  Finger(TouchPhase::Ended, {300, 0});
  EXPECT_EQ(clicks, "B");
}

TEST_F(Toolkit, ACopiedButtonKeepsOnlyTheListenersOfContent) {
  Node& canvas = SpawnCanvas(R"j("/A": {"Button": {"onClick": ["Toggle.SetOn(true)"]}, "Toggle": {}})j");
  // The copy lies on top and takes the tap. Its listener from content switches its own toggle, not
  // the original's, and the listener that SpawnCanvas added from code isn't copied, so `clicks`
  // stays empty.
  const Node& copy = canvas.Find("A")->Instantiate(&canvas);
  TapAt({0, 0});
  EXPECT_TRUE(copy.Get<Toggle>()->IsOn());
  EXPECT_FALSE(canvas.Child(0).Get<Toggle>()->IsOn());
  EXPECT_EQ(clicks, "");
}

TEST_F(Toolkit, AToggleReportsOnlyRealChanges) {
  const Node& canvas = SpawnCanvas(R"("/A": {"Toggle": {"isOn": true}, "Box": {}})");
  Toggle& toggle = *canvas.GetInChildren<Toggle>();
  std::string reports;
  toggle.changed += {this, [&](bool on) { reports += on ? "+" : "-"; }};
  // The toggle is on already, so this reports nothing. The tap turns it off, the next call repeats
  // that state, and the last turns it on: "-+".
  toggle.SetOn(true);
  Tap(toggle.GetNode());
  toggle.SetOn(false);
  toggle.SetOn(true);
  EXPECT_EQ(reports, "-+");
}

TEST_F(Toolkit, AnInputFieldTakesKeysFromATapUntilATapElsewhere) {
  const Node& canvas = SpawnCanvas(
      R"("/A": {"Box": {}, "Label": {}, "InputField": {"label": ".", "digitsOnly": true, "maxLength": 3}})");
  const auto type = [this](std::string_view text) {
    Input::ReportText(text);
    RunFrames(1);
  };
  // Ignored, as the field hasn't been tapped yet. Later "1x234" loses the letter and everything
  // past three digits, backspace leaves "12", and the 7 comes after a tap elsewhere.
  type("9");
  TapAt({0, 0});
  type("1x234");
  Input::ReportKey(Key::Backspace, true);
  TapAt({400, 0});
  type("7");
  EXPECT_EQ(canvas.GetInChildren<InputField>()->Text(), "12");
}

TEST_F(Toolkit, AGridFitsTheChildrenThatStay) {
  const Node& canvas = SpawnCanvas(R"("/Grid": {"Box": {},
      "Layout": {"flow": "Grid", "columns": 2, "spacing": 20, "padding": 10, "fit": true, "align": "TopLeft"},
      "/A": {"Box": {}}, "/Off": {"Box": {}, "active": false}, "/Doomed": {"Box": {}}, "/B": {"Box": {}},
      "/C": {"Box": {"pivot": "BottomLeft"}}})");
  canvas.FindDeep("Doomed")->Destroy();
  // Runs before any frame has removed the doomed child, which must be left out already, like the
  // inactive one. Three children of 100 in two columns make 10 + 100 + 20 + 100 + 10 = 240 each
  // way. A's centre is at -120 + 10 + 50 = -60, while C is placed by its lower left corner, at
  // -120 + 10 = -110.
  Ui::UpdateLayout();
  EXPECT_EQ(canvas.Find("Grid")->Get<Box>()->Size(), Vec2(240));
  EXPECT_EQ(PlaceOf(canvas, "A"), Vec2(-60, 60));
  EXPECT_EQ(PlaceOf(canvas, "B"), Vec2(60, 60));
  EXPECT_EQ(PlaceOf(canvas, "C"), Vec2(-110, -110));
}

TEST_F(Toolkit, ADragScrollsAsFarAsTheContentGoesAndIsNoClick) {
  const Node& canvas = SpawnCanvas(R"("/List": {"Box": {"size": 200}, "ScrollView": {"content": "Content"}, "Crop": {},
      "/Content": {"Box": {"anchor": "Top", "pivot": "Top"}, "Layout": {"flow": "Column", "fit": true},
                   "/A": {"Box": {"size": 200}, "Button": {}}, "/B": {"Box": {"size": 200}, "Button": {}}}})");
  const Node& second = *canvas.FindDeep("B");
  EXPECT_FALSE(Ui::IsVisible(second));
  EXPECT_FALSE(Ui::FindTapPoint(second));

  // The finger moves the content by 50, but B needs 200 to reach the middle. The scroll must run
  // on after the release and stop at the end of the content. The press began on A, and the drag
  // must keep it from becoming a click.
  Finger(TouchPhase::Began, {0, -50});
  Finger(TouchPhase::Moved, {0, 0});
  Finger(TouchPhase::Ended, {0, 0});
  RunSeconds(2);
  EXPECT_EQ(clicks, "");
  EXPECT_NEAR(second.Position().y, 0, 0.01f);
  EXPECT_TRUE(Ui::FindTapPoint(second));
}

TEST_F(Toolkit, AHidingScreenIsDeafUntilAShowCancelsTheHide) {
  Node& screen = SpawnCanvas(R"("/Screen": {"ScreenAnimation": {}, "/A": {"Button": {}}})").Child(0);
  ScreenAnimation& animation = *screen.Get<ScreenAnimation>();
  // With game time frozen, both animations have to run on real time.
  Time::SetScale(0);
  animation.Hide();
  // The hide has only begun and the button is still there, yet it must not react.
  TapAt({0, 0});
  EXPECT_EQ(clicks, "");

  animation.Show();
  RunSeconds(1);
  TapAt({0, 0});
  EXPECT_EQ(clicks, "A");

  animation.Hide();
  RunSeconds(1);
  EXPECT_FALSE(screen.IsActiveSelf());
}

TEST_F(Toolkit, AFilledImageCoversItsShareOfThePixels) {
  for (const std::string from : {"Left", "Right", "Bottom", "Top", "Radial"}) {
    Node& canvas =
        SpawnCanvas(R"("/A": {"Box": {"size": 200}, "Image": {"fillAmount": 0.75, "fillFrom": ")" + from + "\"}}");
    DrawList list;
    // The target is half the canvas size, so the 200-unit box covers 100x100 pixels and a fill of
    // 0.75 leaves 7500.
    Ui::Draw(list, {540, 960});
    float area = 0;
    for (std::size_t i = 0; i < list.Indices().size(); i += 3) {
      const auto corner = [&](std::size_t k) { return list.Vertices()[list.Indices()[i + k]].position; };
      // Half the length of the cross product is the triangle's area. Overlapping triangles would
      // count twice and spoil the sum.
      area += glm::length(glm::cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
    }
    EXPECT_NEAR(area, 7500, 1) << from;
    canvas.Destroy();
  }
}

}  // namespace
}  // namespace engine
