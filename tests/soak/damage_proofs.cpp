#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/content/codec.h"
#include "engine/content/content.h"
#include "engine/scene/content_check.h"
#include "engine/storage/files.h"
#include "game/data/save/player_save_data.h"
#include "playtest/autoplayer.h"
#include "playtest/headless_game.h"
#include "soak/mutator.h"
#include "soak/proofs.h"
#include "soak/save_files.h"
#include "soak/trial.h"

namespace soak {
namespace {

namespace fs = std::filesystem;
using namespace engine;
using playtest::HeadlessGame;
using Saves = std::map<SaveFile, std::string>;

// The longest frame that the game takes whole.
constexpr int kFps = 10;

void Write(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  Require((std::ofstream(file, std::ios::binary) << bytes << std::flush).good(), "cannot write " + file.string());
}

bool IsJson(const std::string& text) { return Json::accept(text, /*ignore_comments=*/true); }

Saves MakeSoundSaves(Trial& trial, HeadlessGame& game) {
  const std::string script = trial.DrawCareer() + "monkey 100\n";
  trial.RunCase("the career before the damage", [&] {
    Play(game, script);
    LoadEverySave();
    game.Quit();
  });
  return ReadSaves(game.DataFolder());
}

// Gives the bytes of up to `most` files.
Saves Damage(const Saves& sound, int most, Mutator& mutator, RandomStream& random) {
  constexpr int kMostChanges = 3;
  Saves damaged;
  for (const auto& [file, json] : sound) {
    if (std::ssize(damaged) == most) break;
    mutator.story += fmt::format("\n    {}:", file.record);
    const int roll = random.Range(0, 10);
    damaged[file] = roll == 0   ? mutator.DamageBytes(file.Seal(json))
                    : roll == 1 ? file.Seal(mutator.DamageBytes(json))
                                : file.Seal(mutator.DamageJson(json, kMostChanges));
  }
  return damaged;
}

// Gives how many were set aside.
std::size_t RequireReadOrKept(const Saves& damaged, const fs::path& folder) {
  std::size_t keptCount = 0;
  for (const auto& [file, bytes] : damaged) {
    if (const std::optional<std::string> kept = ReadFile(file.In(folder) += ".damaged-1")) {
      Require(kept == bytes, file.record + " was changed as it was set aside");
      ++keptCount;
    } else {
      Require(IsJson(file.Open(bytes).value_or("")), file.record + " is unreadable, but was not set aside");
    }
  }
  return keptCount;
}

// Every start is played into the duel; some go on through the shop, the dialogs and the result.
void PlayALittle(HeadlessGame& game, RandomStream& random, Tally& tally) {
  constexpr int kTaps = 60;
  constexpr float kLongGameSeconds = 100;
  game.Step();
  playtest::Autoplayer player(game, random.Next());
  player.PlayUntilAHitLands();
  tally.Add("starts played to the first hit");
  if (random.Range(0, 8) > 0) return;

  const double end = game.Seconds() + kLongGameSeconds;
  player.PlayUntil([&] { return game.Seconds() > end; });
  player.Monkey(kTaps);
  tally.Add("of them played on");
}

void StartFrom(const Saves& damaged, HeadlessGame& game, RandomStream& random, Tally& tally) {
  LoadEverySave();
  const std::size_t keptCount = RequireReadOrKept(damaged, game.DataFolder());
  Require(game.Errors().size() == keptCount, "each file set aside, and nothing else, must be in the log");
  tally.Add("set aside", static_cast<std::int64_t>(keptCount));

  PlayALittle(game, random, tally);
  Require(game.Errors().size() == keptCount, fmt::format("the log has errors: {}", fmt::join(game.Errors(), "; ")));
  // Whatever playing made of the progress, the next start must take it.
  game::PlayerSaveData reread;
  FromJsonText(reread, ToJsonText(*game::PlayerSaveData::Ins()), "the progress after playing");
}

void RequireNamed(const std::vector<std::string>& problems, const std::string& name, bool isJson) {
  const auto namesIt = [&](const std::string& problem) { return problem.find(name) != problem.npos; };
  // A wrong value may show only in a file that relies on this one, and a lost one only as a gap in its folder.
  const std::string folder = fs::path(name).parent_path().string() + ": ";
  const auto namesAPlace = [&](const std::string& problem) {
    return problem.find(".json") != problem.npos || problem.starts_with(folder);
  };
  const std::string all = fmt::format("{}", fmt::join(problems, "; "));
  Require(isJson || std::ranges::any_of(problems, namesIt), "the broken file is not named: " + all);
  Require(std::ranges::all_of(problems, namesAPlace), "a problem names no place: " + all);
}

// Valid content may still make a poor game, or one that stands still, but none that crashes.
void PlayBriefly(HeadlessGame& game) {
  constexpr double kSeconds = 15;
  game.Step();
  playtest::Autoplayer(game).PlayUntil([&] { return game.Seconds() > kSeconds; });
}

}  // namespace

// Each start finds all of its files damaged.
void ProveSaves(Trial& trial) {
  HeadlessGame game(trial.options, trial.seed, kFps);
  Preload();
  const Saves sound = MakeSoundSaves(trial, game);
  Require(!sound.empty(), "nothing was saved");

  for (int left = trial.size; left > 0; left -= static_cast<int>(sound.size())) {
    RandomStream random(trial.random.Next());
    Mutator mutator(random);
    const Saves damaged = Damage(sound, left, mutator, random);
    fs::remove_all(game.DataFolder());
    for (const auto& [file, bytes] : damaged) Write(file.In(game.DataFolder()), bytes);
    trial.tally.Add("files damaged", std::ssize(damaged));
    trial.RunCase(mutator.story, [&] { StartFrom(damaged, game, random, trial.tally); });
  }
}

// One document, damaged in many ways. Consecutive seeds go through all documents.
void ProveContent(Trial& trial) {
  HeadlessGame game(trial.options, trial.seed, kFps);
  const app::TemporaryFolder overlay;
  Content::SetFolders({overlay.path, trial.options.contentDir});
  const std::vector<std::string> documents = Content::Unread();
  const std::string name = documents[trial.seed % documents.size()] + ".json";
  const std::string sound = ReadFile(Content::Locate(name)).value();

  // This loads all that does not depend on the document, and so leaves each case only the rest.
  Write(overlay.path / name, "");
  RequireNamed(CheckContent(), name, /*isJson=*/false);

  for (int i = 0; i < trial.size; ++i) {
    Mutator mutator(trial.random);
    const std::string damaged = i % 4 == 0 ? mutator.DamageBytes(sound) : mutator.DamageJson(sound, 1);
    Write(overlay.path / name, damaged);
    trial.tally.Add("files damaged");
    trial.RunCase(name + ":" + mutator.story, [&] {
      const std::vector<std::string> problems = CheckContent();
      RequireNamed(problems, name, IsJson(damaged));
      trial.tally.Add(problems.empty() ? "valid and played" : "refused by name");
      if (problems.empty()) PlayBriefly(game);
    });
  }
}

}  // namespace soak
