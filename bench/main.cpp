/*
 * Runs each trial in a process of its own and prints the figures as one JSON object. With no trial
 * named, main starts this same program once per trial through RunApart and joins the members that
 * come back. With a trial named, RunHere runs it in this process and prints its members alone. The
 * launch time travels from parent to child in an environment variable, as a raw tick count.
 */
#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>

#include "app/command_line.h"
#include "trials.h"

namespace bench {
namespace {

// Tells a trial's process when it was asked for, on the clock that all processes share.
constexpr const char* kLaunchVariable = "MATCHSTICK_BENCH_LAUNCH";

void PrintObject(const std::vector<std::string>& members) { fmt::print("{{\n{}\n}}\n", fmt::join(members, ",\n")); }

Clock::time_point LaunchTime() {
  const char* given = std::getenv(kLaunchVariable);
  return given ? Clock::time_point(Clock::duration(std::stoll(given))) : Clock::now();
}

std::vector<std::string> RunHere(std::string_view name, const Conditions& conditions) {
  const auto trial = std::ranges::find(Trials(), name, &Trial::name);
  if (trial == Trials().end()) throw std::runtime_error(fmt::format("there is no trial \"{}\" (see --help)", name));
  // Sounds are loaded and mixed as ever, but not heard.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
  std::vector<std::string> members;
  for (const Figure& figure : trial->run(conditions)) {
    members.push_back(fmt::format("  \"{}\": {:.2f}", figure.name, figure.value));
  }
  return members;
}

// Starts this program again with the same arguments and the trial's name, and gives the members that it prints.
std::string RunApart(const Trial& trial, std::span<char*> arguments) {
  // For the arguments bench --msaa 0 and the trial play, the shell gets: exec 'bench' '--msaa' '0'
  // play.
  const std::string command = fmt::format("exec '{}' {}", fmt::join(arguments, "' '"), trial.name);
  // Taken before popen, so that the trial's start time includes the shell and the loading of the
  // program.
  setenv(kLaunchVariable, std::to_string(Clock::now().time_since_epoch().count()).c_str(), 1);
  std::FILE* process = popen(command.c_str(), "r");
  std::string object;
  for (int byte = 0; process && (byte = std::fgetc(process)) != EOF;) object += static_cast<char>(byte);
  // pclose waits for the trial to end, so one trial is over before the next begins.
  if (!process || pclose(process) != 0) throw std::runtime_error(fmt::format("the trial \"{}\" failed", trial.name));
  // Cuts off the opening brace and the closing one with their newlines, so that the members can be
  // joined with those of other trials.
  const std::size_t first = object.find("{\n") + 2;
  return object.substr(first, object.rfind("\n}") - first);
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  using namespace bench;
  const Clock::time_point launch = LaunchTime();
  std::string chosen;
  int inWindow = 0;

  app::CommandLine commandLine("bench", "Measures the game's speed and memory; see docs/speed.md.");
  commandLine.AddNumber("--window", inWindow, 0, 1, "1 draws in a real window");
  commandLine.AddArgument("TRIAL", chosen, "Only one of: one-core, play, idle, start, long");
  return commandLine.Run(argc, argv, [&](const app::Options& options) {
    if (!chosen.empty()) return PrintObject(RunHere(chosen, {options, inWindow != 0, launch}));
    std::vector<std::string> members;
    for (const Trial& trial : Trials()) members.push_back(RunApart(trial, std::span(argv, argc)));
    PrintObject(members);
  });
}
