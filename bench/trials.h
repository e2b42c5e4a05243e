#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "app/options.h"
#include "timed_game.h"

namespace bench {

struct Figure {
  std::string_view name;
  double value = 0;
};

struct Conditions {
  app::Options options;
  bool inWindow = false;
  // When the process was asked for.
  Clock::time_point launch;
};

// One measurement, explained in docs/speed.md. It must have a process to itself.
struct Trial {
  std::string_view name;
  std::vector<Figure> (*run)(const Conditions&);
};

[[nodiscard]] std::span<const Trial> Trials();

}  // namespace bench
