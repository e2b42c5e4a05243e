/*
 * Opens real windows on a private X server and sends them input through xdotool, so that clicks,
 * keys and a signal take the whole way through SDL into the game. The server must be up before a
 * window is made, and outlives it because the fixture owns the server while the windows are local
 * to the tests. A last test needs no server: it empties the display variables and expects the
 * window to refuse to open.
 */
#include "platform/window.h"

#include <SDL.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/per_run.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "platform/ttf_font.h"
#include "support/test_world.h"

namespace platform {
namespace {

using namespace engine;

// An X server of the test's own, which SDL and xdotool use for as long as it lives.
class VirtualDesktop {
 public:
  // The shell prints its own process id and then becomes Xvfb through exec, so the id stays valid
  // for kill. With -displayfd Xvfb picks a free display and writes its number once it is ready,
  // which makes the fscanf below wait for the start.
  VirtualDesktop() : server(popen("echo $$; exec Xvfb -displayfd 1 -noreset -screen 0 1200x800x24", "r")) {
    int display = 0;
    isUp = server && std::fscanf(server, "%d %d", &processId, &display) == 2;
    setenv("DISPLAY", fmt::format(":{}", display).c_str(), 1);
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
  }
  VirtualDesktop(const VirtualDesktop&) = delete;
  ~VirtualDesktop() {
    // The signal has to come first, as pclose waits for the process to end. An id still at 0 must
    // not get here: kill would then signal the test's own process group.
    if (isUp) kill(processId, SIGTERM);
    if (server) pclose(server);
  }

  bool isUp = false;

 private:
  FILE* server;
  int processId = 0;
};

class WindowTest : public testing_support::WorldTest {
 protected:
  // A fatal failure in SetUp keeps the test body from running, which one in a constructor could
  // not do.
  void SetUp() override { ASSERT_TRUE(desktop.isUp) << "Xvfb did not start"; }

  bool RunUntil(Window& window, const auto& isDone) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!isDone() && std::chrono::steady_clock::now() < deadline) {
      window.Poll();
      RunFrames(1);
      window.Present();
    }
    // Asks again, so a condition met by the very last frame still counts.
    return isDone();
  }

  VirtualDesktop desktop;
  TtfFont font;
};

TEST_F(WindowTest, AClickPressesAButtonInAResizedWindowWithBars) {
  Provide<Font>(font);
  Content::SetFolders({testing_support::FixturesFolder(), testing_support::GameContentFolder()});
  Scene::Load("Fixture");
  Window window({.title = "Fixture", .size = {270, 480}});

  ASSERT_EQ(std::system("xdotool search --name Fixture windowmove 0 0 windowsize 1000 480"), 0);
  ASSERT_TRUE(RunUntil(window, [] { return Input::GetScreen().size == Vec2(360, 480); }));

  const Label& message = *Scene::Top().FindDeep("message")->Get<Label>();
  // The picture of 360 by 480 is centred in a width of 1000, which leaves bars of 320. The click
  // at 500 therefore lands at 180, the middle of the picture, as the window was moved to the
  // origin.
  ASSERT_EQ(std::system("xdotool mousemove 500 405 click 1"), 0);
  EXPECT_TRUE(RunUntil(window, [&] { return message.Text() == "Pressed"; }));
}

TEST_F(WindowTest, KeysTextAndASignalReachTheGame) {
  Window window({.title = "Keys", .size = {270, 480}, .msaa = 0});

  ASSERT_EQ(std::system("xdotool search --name Keys windowfocus --sync type 'Go 4'; xdotool keydown Left"), 0);
  std::string typed;
  // The keys already wait in the queue, and nothing polls before RunUntil, so the listener misses
  // none. Left was pressed last, so all the text has arrived once it is held.
  World::On(Phase::Input) += {this, [&] { typed += Input::TypedText(); }};
  EXPECT_TRUE(RunUntil(window, [] { return Input::IsHeld(Key::Left); }));
  EXPECT_EQ(typed, "Go 4");

  // SDL turns SIGTERM into a quit event while its own handler is installed; by default the signal
  // would end the process.
  std::raise(SIGTERM);
  EXPECT_TRUE(window.Poll().quit);
}

// Sets the environment's variables for as long as it lives; an absent value unsets one.
class EnvironmentFor {
 public:
  EnvironmentFor(std::initializer_list<std::pair<std::string, std::optional<std::string>>> values) {
    for (const auto& [name, value] : values) {
      const char* was = std::getenv(name.c_str());
      // Copies the old value before Set, since setenv may invalidate the pointer from getenv. A
      // variable that was absent is kept as nullopt, so that it is unset again and not left empty.
      saved.emplace_back(name, was ? std::optional<std::string>(was) : std::nullopt);
      Set(name, value);
    }
  }
  EnvironmentFor(const EnvironmentFor&) = delete;
  ~EnvironmentFor() {
    for (const auto& [name, value] : saved) Set(name, value);
  }

 private:
  static void Set(const std::string& name, const std::optional<std::string>& value) {
    if (value) {
      setenv(name.c_str(), value->c_str(), 1);
    } else {
      unsetenv(name.c_str());
    }
  }

  std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

using WindowWithoutDisplayTest = testing_support::WorldTest;

TEST_F(WindowWithoutDisplayTest, EmptyDisplayVariablesAreRefusedAsMissingOnes) {
  // DISPLAY may still name the server of an earlier VirtualDesktop, which does not restore it.
  const EnvironmentFor empty(
      {{"DISPLAY", ""}, {"SDL_VIDEODRIVER", ""}, {"WAYLAND_DISPLAY", ""}, {"XDG_RUNTIME_DIR", std::nullopt}});
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);  // An earlier test in this process may have chosen a driver.
  EXPECT_THAT(
      [] {
        Window window({.title = "Nowhere", .size = {270, 480}});
      },
      testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("cannot open a display")));
}

}  // namespace
}  // namespace platform
