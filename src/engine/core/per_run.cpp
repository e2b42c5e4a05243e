/*
 * Keeps the run's clean-ups in a list and works through it from the back.
 */
#include "engine/core/per_run.h"

#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

std::vector<std::function<void()>>& CleanUps() {
  static std::vector<std::function<void()>> cleanUps;
  return cleanUps;
}

}  // namespace

void AtEndOfRun(std::function<void()> cleanUp) { CleanUps().push_back(std::move(cleanUp)); }

void EndRun() {
  while (!CleanUps().empty()) {
    const std::function<void()> cleanUp = std::move(CleanUps().back());
    // Taken off the list before it is called, so a clean-up may register another, which this loop
    // then runs too.
    CleanUps().pop_back();
    cleanUp();
  }
}

void FailOnMissingService(std::string_view name) { Fatal(fmt::format("the host provides no {}", name)); }

}  // namespace engine
