/*
 * Plays the headless game in three ways: the autoplayer winning level after level, rounds of the
 * monkey on a drawn career, and one script played twice for comparison. The log is checked after
 * every round, so that an error is caught near its cause, and once more after quitting. Findings
 * are thrown, which ends the trial.
 */
#include <fmt/core.h>

#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "playtest/autoplayer.h"
#include "playtest/headless_game.h"
#include "soak/proofs.h"
#include "soak/save_files.h"
#include "soak/trial.h"

namespace soak {
namespace {

using namespace engine;
using playtest::Autoplayer;
using playtest::HeadlessGame;

// Parents come before their children, and siblings in their order, so a mere change of order also
// shows as a difference.
void DescribeTree(const Node& node, std::string& text) {
  const Vec3 at = node.Position();
  text += fmt::format("{} {} {} {} {}\n", node.name, node.IsActiveSelf(), at.x, at.y, at.z);
  for (const Node* child : node.Children()) DescribeTree(*child, text);
}

// All that a run leaves behind, by name.
std::map<std::string, std::string> OutcomeOf(const Trial& trial, const std::string& script) {
  HeadlessGame game(trial.options, trial.seed, trial.Fps());
  Play(game, script);
  std::map<std::string, std::string> outcome;
  DescribeTree(Scene::Top(), outcome["the scene"]);
  // Drawing the next number compares the state of the stream: a run that drew once more or less
  // would most likely differ here.
  outcome["the random source"] = std::to_string(Random::Stream().Next());

  game.Quit();
  RequireCleanLog(game);
  outcome["services.log"] = ReadFile(game.DataFolder() / "services.log").value();
  for (const auto& [file, json] : ReadSaves(game.DataFolder())) outcome[file.record] = json;
  return outcome;
}

}  // namespace

void ProveAutoplay(Trial& trial) {
  constexpr int kLevelsPerBadDuel = 5;
  HeadlessGame game(trial.options, trial.seed, trial.Fps());
  Autoplayer player(game);
  for (int level = 1; level <= trial.size; ++level) {
    // In a trial of 125 levels this comes before levels 5, 10 and so on, 25 times in all.
    if (level % kLevelsPerBadDuel == 0) player.ThrowNextDuel();
    player.WinLevels(1);
    RequireCleanLog(game);
    trial.tally.Add("levels won");
    trial.tally.Add("duels lost", player.Losses());
  }
  game.Quit();
  RequireCleanLog(game);
}

void ProveMonkey(Trial& trial) {
  constexpr int kTapsPerWin = 500;
  HeadlessGame game(trial.options, trial.seed, trial.Fps());
  Play(game, trial.DrawCareer());
  // 1200 taps are played as rounds of 500, 500 and 200.
  for (int left = trial.size; left > 0; left -= kTapsPerWin) {
    const int taps = std::min(left, kTapsPerWin);
    Play(game, fmt::format("monkey {}", taps));
    RequireCleanLog(game);
    trial.tally.Add("taps", taps);
    trial.tally.Add("levels won afterwards");
  }
  game.Quit();
  RequireCleanLog(game);
}

// Both runs are in one process, so the second has other addresses, and would meet any state that the first left.
void ProveRepeats(Trial& trial) {
  const std::string script = trial.DrawCareer() + "monkey 200\n";
  const auto first = OutcomeOf(trial, script);
  auto second = OutcomeOf(trial, script);
  for (const auto& [name, text] : first) Require(second[name] == text, name + " differs in the second run");
  trial.tally.Add("scripts played twice alike");
}

}  // namespace soak
