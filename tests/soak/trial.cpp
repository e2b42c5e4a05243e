/*
 * Gives the proofs their isolated cases, their seeded starting conditions and the checks that
 * throw. A failure thrown inside a case ends only that child; the parent sees the exit status and
 * remembers it.
 */
#include "soak/trial.h"

#include <fmt/core.h>

#include <sstream>

#include "engine/scene/content_check.h"
#include "playtest/headless_game.h"
#include "playtest/script.h"
#include "soak/process.h"

namespace soak {

void Trial::RunCase(std::string_view story, const std::function<void()>& body) {
  const Ending ending = RunApart(body);
  if (ending.IsClean()) return;
  // The caret points up at the message that the child printed before it ended.
  fmt::print(stderr, "  ^ seed {}, {}: {}\n", seed, ending.Describe(), story);
  hasFailed = true;
}

int Trial::Fps() const {
  constexpr int kRates[] = {20, 144, 30, 60, 24, 90, 45, 120};
  // Seed 1 plays at 144 frames per second, seed 7 at 120, and seed 8 starts over at 20.
  return kRates[seed % std::size(kRates)];
}

std::string Trial::DrawCareer() {
  constexpr int kLevels = 70;
  constexpr int kRiches = 50'000;
  // One career in four is a new player's, an empty script.
  if (random.Range(0, 4) == 0) return "";
  const int level = random.Range(4, kLevels);
  return fmt::format("set level {}\nset cash {}\n", level, random.Range(0, kRiches));
}

void Require(bool condition, std::string_view problem) {
  if (!condition) throw playtest::Failure(std::string(problem));
}

void RequireCleanLog(const playtest::HeadlessGame& game) {
  if (!game.Errors().empty()) throw playtest::Failure("the log has an error: " + game.Errors().front());
}

void Play(playtest::HeadlessGame& game, const std::string& lines) {
  std::istringstream stream(lines);
  playtest::Script(game, [](const std::string& /*line*/) {}).Run(stream, "script");
}

void Preload() {
  for (const std::string& problem : engine::CheckContent()) throw playtest::Failure(problem);
}

}  // namespace soak
