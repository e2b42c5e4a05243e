#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/options.h"

namespace CLI {
class App;
}

namespace app {

// Reads the game's flags, and any that a program adds, and stands between the program and its failures: whatever stops
// it is one line on stderr and a non-zero exit.
class CommandLine {
 public:
  CommandLine(const std::string& program, const std::string& description);
  ~CommandLine();

  void AddNumber(const std::string& flag, int& value, int min, int max, const std::string& help);
  void AddArgument(const std::string& name, std::string& value, const std::string& help);

  // Gives the exit status. `body` does not run for `--help`, `--version` and `--check-content`.
  [[nodiscard]] int Run(int argc, const char* const* argv, const std::function<void(Options)>& body);

 private:
  void AddGameFlags();
  [[nodiscard]] int Fail(std::string_view reason, int status) const;

  std::unique_ptr<CLI::App> parser;
  Options options;
};

}  // namespace app
