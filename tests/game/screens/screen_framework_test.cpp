/*
 * Checks how the view and dialog managers decide which screens stay up, using probe screens that
 * do nothing but count and, if told to, refuse to show. The probes are registered as components,
 * so the JSON scenes can name them. A test calls the manager, then compares Showing, which lets
 * the animations end and joins the names of the remaining screens in node order. The view tests
 * share one scene with A already open; the dialog test spawns its own manager.
 */
#include "engine/scene/registry.h"
#include "engine/ui/screen_animation.h"
#include "game/screens/framework/dialog_manager.h"
#include "game/screens/framework/view_manager.h"
#include "support/ui_test.h"

namespace game {
namespace {

// Counts its showings, and hides itself at once when it is handed `true`.
template <class Base>
class Probe : public Base {
 public:
  int showings = 0;

 private:
  void OnWillShow(const ScreenParams& params) override {
    // Counted before the refusal, so a showing that hides itself is counted too.
    ++showings;
    // The parameter is optional: a plain Show passes none, and the null check lets it through.
    if (const bool* refuses = ParamAt<bool>(params); refuses && *refuses) this->Hide();
  }
};

}  // namespace

class ProbeView final : public Probe<View> {};
class ProbeDialog final : public Probe<Dialog> {};
REGISTER_COMPONENT(ProbeView);
REGISTER_COMPONENT(ProbeDialog);

namespace {

class Screens : public testing_support::UiTest {
 protected:
  Screens() {
    // C is in no scene node. It is found through its content file when it is first shown, so the
    // file has to be written beforehand.
    WriteContent("UI/Views/CView", R"({"$extends": "UI/kit/screens#view", "ProbeView": {"name": "C"}})");
    Spawn(R"({"Canvas": {}, "ViewManager": {},
              "/A": {"ScreenAnimation": {"startHidden": true}, "ProbeView": {"name": "A", "showOnLoad": true}},
              "/B": {"ScreenAnimation": {}, "ProbeView": {"name": "B"}},
              "/Always": {"ScreenAnimation": {}, "ProbeView": {"name": "Always", "showAlways": true}}})");
    // Lets A, which shows on load, finish its opening before a test begins.
    RunSeconds(1);
  }

  // The screens that are left once every animation is over.
  std::string Showing(const Component& manager = *ViewManager::Ins()) {
    RunSeconds(1);
    std::string names;
    for (const BaseView* screen : manager.GetNode().GetAllInChildren<BaseView>()) names += screen->name;
    return names;
  }
};

TEST_F(Screens, TheBackStackIsCutAtAViewThatIsShownAgain) {
  ViewManager& views = *ViewManager::Ins();
  EXPECT_EQ(Showing(), "A");
  // With A at the bottom, this goes A, B, C and back to B. The second B drops C from the stack, so
  // going back leads to A; a further step back finds nothing below and leaves A up.
  for (const char* name : {"B", "C", "B"}) views.Show(name);
  EXPECT_EQ(Showing(), "B");
  views.GoBack();
  EXPECT_EQ(Showing(), "A");
  views.GoBack();
  EXPECT_EQ(Showing(), "A");
}

TEST_F(Screens, ShowingTheCurrentViewDoesNothingEvenWhenItIsHidden) {
  ViewManager& views = *ViewManager::Ins();
  // HideView takes A off the screen but leaves it the current view, so Show("A") returns early and
  // the count stays at 1. HideCurrentView also gives up that place, after which A can be shown
  // again.
  views.HideView("A");
  views.Show("A");
  EXPECT_EQ(Showing(), "");
  EXPECT_EQ(views.FindView<ProbeView>("A")->showings, 1);
  views.HideCurrentView();
  views.Show("A");
  EXPECT_EQ(Showing(), "A");
}

TEST_F(Screens, AViewThatAlwaysShowsStaysUnderTheNext) {
  ViewManager& views = *ViewManager::Ins();
  views.Show("Always");
  views.HideCurrentView();
  EXPECT_TRUE(views.CurrentShow("Always"));
  views.Show("B");
  EXPECT_EQ(Showing(), "BAlways");
  // Unlike HideCurrentView and the showing of another view, this also takes down a view marked
  // showAlways.
  views.HideAll(false);
  EXPECT_EQ(Showing(), "");
}

TEST_F(Screens, AnUnknownViewIsLoggedAndStillCallsBack) {
  bool hasCalledBack = false;
  ViewManager::Ins()->Show("Nowhere", {this, [&] { hasCalledBack = true; }});
  // No frame has run since Show, so the callback came within the call.
  EXPECT_TRUE(hasCalledBack);
  EXPECT_TRUE(Logged("ShowView - Nowhere view does not exist!!"));
  EXPECT_EQ(Showing(), "A");
}

TEST_F(Screens, TheLastDialogShownIsOnTopUnlessItHidItself) {
  DialogManager& dialogs = *Spawn(R"({"Canvas": {}, "DialogManager": {},
      "/X": {"ScreenAnimation": {}, "ProbeDialog": {"name": "X"}},
      "/Y": {"ScreenAnimation": {}, "ProbeDialog": {"name": "Y"}},
      "/Z": {"active": false, "ScreenAnimation": {}, "ProbeDialog": {"name": "Z"}}})")
                                .Get<DialogManager>();
  EXPECT_EQ(Showing(dialogs), "");
  for (const char* name : {"X", "Y", "X"}) dialogs.Show(name);
  // Node order is also stacking order: showing X again moved it behind Y in the list, and so on
  // top.
  EXPECT_EQ(Showing(dialogs), "YX");
  EXPECT_EQ(dialogs.FindDialog<ProbeDialog>("X")->showings, 2);
  // Y is already up; handed `true`, it hides itself during the showing and leaves X alone.
  dialogs.ShowWithParams("Y", {true});
  EXPECT_EQ(Showing(dialogs), "X");

  // Z is inactive when the manager starts, so it is unknown until activated. Show then finds it,
  // while FindDialog still does not.
  EXPECT_EQ(dialogs.Show("Z"), nullptr);
  EXPECT_TRUE(Logged("ShowDialog - Z dialog does not exist!!"));
  dialogs.GetNode().Find("Z")->SetActive(true);
  EXPECT_NE(dialogs.Show("Z"), nullptr);
  EXPECT_EQ(dialogs.FindDialog("Z"), nullptr);
}

}  // namespace
}  // namespace game
