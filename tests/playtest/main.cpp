/*
 * Plays one script in a headless game, as a command-line program. The parsed seed, frame rate and
 * script name go into a `HeadlessGame` and then to `RunScript`, which throws a `Failure` if the
 * script cannot be read, one of its lines fails or the game has logged an unexpected error.
 */
#include <fmt/core.h>

#include <fstream>
#include <iostream>
#include <limits>

#include "app/command_line.h"
#include "playtest/headless_game.h"
#include "playtest/script.h"

namespace playtest {
namespace {

constexpr int kMaxFps = 1000;

void RunScript(HeadlessGame& game, const std::string& name) {
  std::ifstream file;
  if (name != "-") file.open(name);
  // For "-" the file is never opened and its stream stays good, so standard input passes this
  // check.
  if (!file || name.empty()) throw Failure(fmt::format("cannot read the script \"{}\" (see --help)", name));

  // Quitting comes before the look at the errors, so those logged on the way out count too.
  if (Script(game).Run(name == "-" ? std::cin : file, name) != Script::State::Killed) game.Quit();
  if (!game.Errors().empty()) {
    throw Failure(fmt::format("the log has {} error(s); the first: {}", game.Errors().size(), game.Errors().front()));
  }
}

}  // namespace
}  // namespace playtest

int main(int argc, char** argv) {
  using namespace playtest;
  int seed = 1;
  int fps = HeadlessGame::kUsualFps;
  std::string script;

  app::CommandLine commandLine("playtest", "Plays the game from a script, with no window; see docs/playtest.md.");
  commandLine.AddNumber("--seed", seed, 0, std::numeric_limits<int>::max(), "Seeds the game's random source");
  commandLine.AddNumber("--fps", fps, 1, kMaxFps, "Frames in a second of the virtual clock");
  commandLine.AddArgument("SCRIPT", script, "A file of lines, or - for standard input");
  return commandLine.Run(argc, argv, [&](const app::Options& options) {
    HeadlessGame game(options, seed, fps);
    RunScript(game, script);
  });
}
