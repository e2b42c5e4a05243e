/*
 * Turns the command line into Options, runs the program's body with them and maps every outcome to
 * an exit status. The constructor binds the game's flags to the options member, and a program may
 * add its own with AddNumber and AddArgument before it calls Run. Parsing writes straight into the
 * bound variables. Success gives 0, a failure while running gives 1 and bad usage gives 2.
 */
#include "app/command_line.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>

#include "app/game_run.h"
#include "engine/core/text.h"

namespace app {
namespace {

constexpr int kBadUsage = 2;
constexpr int kMinSide = 120;
constexpr int kMaxSide = 8192;
constexpr int kMaxSamples = 16;

std::optional<int> ParseSide(std::string_view text) {
  const std::optional<int> side = engine::ParseInt(text);
  // An empty optional compares as less than any number, so text that is not a number fails the
  // first test and comes out empty too.
  return side >= kMinSide && side <= kMaxSide ? side : std::nullopt;
}

engine::PixelSize ParseSize(std::string_view text) {
  std::string_view rest = text;
  // Takes the width off the front and leaves the height in rest, so this must come before the
  // height is read. "540x960" gives 540 and 960.
  const std::optional<int> width = ParseSide(engine::TakeUntil(rest, 'x'));
  const std::optional<int> height = ParseSide(rest);
  if (width && height) return {*width, *height};
  throw CLI::ValidationError("--size",
                             fmt::format("\"{}\" is not WxH with sides from {} to {}", text, kMinSide, kMaxSide));
}

// A flag given an empty value, as from a variable that was never set, would otherwise quietly mean its default.
std::string NotEmpty(const std::string& text) { return text.empty() ? "is empty" : ""; }

// An empty result means valid, as CLI11 expects of a check. "-5" passes, while "-", "+5", "1.5"
// and the empty text do not.
std::string WholeNumber(const std::string& text) {
  const std::string_view digits = std::string_view(text).substr(text.starts_with('-') ? 1 : 0);
  const bool isNumber = !digits.empty() && std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; });
  return isNumber ? "" : fmt::format("\"{}\" is not a whole number", text);
}

// Problems go to stderr, one on each line, and the exit status tells a script whether there were
// any.
int ReportContentProblems(const Options& options) {
  const std::vector<std::string> problems = GameRun::CheckContent(options);
  for (const std::string& problem : problems) fmt::print(stderr, "{}\n", problem);
  if (problems.empty()) fmt::print("The content is sound.\n");
  return problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

CommandLine::CommandLine(const std::string& program, const std::string& description)
    : parser(std::make_unique<CLI::App>(description, program)) {
  parser->set_version_flag("--version", program + " " MATCHSTICK_VERSION);
  AddGameFlags();
}

// Defined here because the header only declares CLI::App, and unique_ptr needs the whole type to
// delete it.
CommandLine::~CommandLine() = default;

void CommandLine::AddGameFlags() {
  // An error thrown by ParseSize is one of the parser's own, so a bad size ends as bad usage with
  // status 2.
  const auto setSize = [this](const std::string& text) { options.size = ParseSize(text); };

  parser->add_option("--data-dir", options.dataDir, "Where saves and logs are kept")->type_name("DIR")->check(NotEmpty);
  parser->add_option("--content-dir", options.contentDir, "Where the game's content is read from")
      ->type_name("DIR")
      ->check(NotEmpty);
  parser->add_option_function<std::string>("--size", setSize, "The picture's size in pixels")->type_name("WxH");
  parser->add_flag("--fullscreen", options.fullscreen, "Fill the display");
  AddNumber("--msaa", options.msaa, 0, kMaxSamples, "Samples for each pixel; 0 turns smoothing off");
  parser->add_flag("--offline", options.offline, "Behave as if there were no connection");
  parser->add_flag("--verbose", options.verbose, "Write the game's log to stderr");
  parser->add_flag("--cheats", options.cheats, "Offer the testers' tools");
  parser->add_option("--scene", options.scene, "Go to this scene after the boot")->type_name("NAME")->check(NotEmpty);
  parser->add_flag("--check-content", options.checkContent, "Read all content, list its problems and exit");
}

// The parser keeps a reference to value, which must live until Run is done. It must also hold its
// default already, since the help text quotes it: options.msaa shows as "(default 4)". Both min
// and max are allowed.
void CommandLine::AddNumber(const std::string& flag, int& value, int min, int max, const std::string& help) {
  parser->add_option(flag, value, fmt::format("{} (default {})", help, value))
      ->type_name("N")
      ->check(WholeNumber)
      ->check(CLI::Range(min, max).description(""));
}

// A name without dashes makes this a positional argument. It is optional, and value keeps what it
// held when none is given.
void CommandLine::AddArgument(const std::string& name, std::string& value, const std::string& help) {
  parser->add_option(name, value, help)->type_name("");
}

int CommandLine::Run(int argc, const char* const* argv, const std::function<void(Options)>& body) {
  try {
    parser->parse(argc, argv);
    // Inside the try, so that a check that cannot even begin is reported like any other failure.
    if (options.checkContent) return ReportContentProblems(options);
    body(options);
    return EXIT_SUCCESS;
  } catch (const CLI::Success& request) {
    // Help and version arrive as exceptions. CLI::Success derives from CLI::ParseError, so it must
    // be caught first, or asking for help would count as bad usage.
    return parser->exit(request);
  } catch (const CLI::ParseError& error) {
    return Fail(fmt::format("{} (see --help)", error.what()), kBadUsage);
  } catch (const std::exception& error) {
    return Fail(error.what(), EXIT_FAILURE);
  }
}

int CommandLine::Fail(std::string_view reason, int status) const {
  // Sends out buffered output first, so that the reason comes last when both streams go to the
  // same place.
  std::fflush(stdout);
  fmt::print(stderr, "{}: {}\n", parser->get_name(), reason);
  return status;
}

}  // namespace app
