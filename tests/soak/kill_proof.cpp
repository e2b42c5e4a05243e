#include <fmt/core.h>

#include <csignal>

#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "game/data/catalogues/game_level_config.h"
#include "game/data/save/player_save_data.h"
#include "game/data/save/user_currency.h"
#include "game/data/save/user_inventory.h"
#include "playtest/autoplayer.h"
#include "playtest/headless_game.h"
#include "soak/process.h"
#include "soak/proofs.h"
#include "soak/save_files.h"
#include "soak/trial.h"

namespace soak {
namespace {

using namespace game;
using playtest::HeadlessGame;

constexpr int kFps = 20;

// What a run knew when it died.
struct Testament {
  // The level that the player had reached when cash last came in, in a frame that was completed.
  int paidLevel = 0;
  // The same for the frame under way. That pay counts only if the balance it made has reached the disk.
  int payingLevel = 0;
  double payingBalance = -1;
};

// Keeps the testament up to date.
class Notary : public IObserver, public Owner {
 public:
  explicit Notary(Testament& testament) : testament(testament), balance(UserCurrency::Ins()->Cash()->Value()) {
    testament.payingLevel = testament.paidLevel;
    UserCurrency::Ins()->Cash()->Subscibe(this);
    World::On(Phase::Presentation) += {this, [&testament] { testament.paidLevel = testament.payingLevel; }};
  }

  void OnNotify(IObservable& /*record*/, const Scopes& /*scopes*/) override {
    const double now = UserCurrency::Ins()->Cash()->Value();
    if (now <= std::exchange(balance, now)) return;
    testament.payingLevel = PlayerSaveData::Ins()->currentLevel;
    testament.payingBalance = now;
  }

 private:
  Testament& testament;
  double balance;
};

// Kills the process at the end of some frame, or before some step of some write.
class Killer : public WriteFaults, public Owner {
 public:
  Killer(RandomStream& random, Tally& tally) : tally(tally) {
    constexpr int kMostFrames = 150 * kFps;
    constexpr int kMostSteps = 120;
    if (random.Range(0, 3) == 0) {
      momentsLeft = random.Range(0, kMostFrames);
      World::On(Phase::Presentation) += {this, [this] { CountDown("between frames"); }};
    } else {
      momentsLeft = random.Range(0, kMostSteps);
      Provide<WriteFaults>(*this);
    }
  }

  bool Fails(WriteStep /*step*/) override {
    CountDown("inside a write");
    return false;
  }

 private:
  void CountDown(const char* moment) {
    if (momentsLeft-- > 0) return;
    tally.Add("kills");
    tally.Add(moment);
    std::raise(SIGKILL);
  }

  Tally& tally;
  int momentsLeft = 0;
};

void RequireNothingLost(const HeadlessGame& game, const Testament& testament) {
  LoadEverySave();
  RequireCleanLog(game);

  const PlayerSaveData& save = *PlayerSaveData::Ins();
  const bool hasPayLanded = UserCurrency::Ins()->Cash()->Value() == testament.payingBalance;
  const int paid = hasPayLanded ? testament.payingLevel : testament.paidLevel;
  Require(save.currentLevel >= paid, fmt::format("level {} was paid for, but {} is saved", paid, save.currentLevel));

  const CharacterSkinConfig& skin = *GameLevelConfig::Instance()->FindSkin(SkinName{save.currentSkinCharacter});
  for (const std::string& id : {save.currentEquipmentDataID, skin.id}) {
    Require(UserInventory::Ins()->IsOwnedAssets(id), id + " is equipped but not owned");
  }
}

// The monkey finds the shop and the prizes, and fair play the results.
[[noreturn]] void PlayUntilKilled(HeadlessGame& game, RandomStream& random) {
  constexpr int kMostTaps = 150;
  Random::Stream() = RandomStream(random.Next());
  game.Step();
  playtest::Autoplayer player(game, random.Next());
  while (true) {
    if (random.Range(0, 2) == 0) player.Monkey(random.Range(0, kMostTaps));
    player.WinLevels(1);
    RequireCleanLog(game);
  }
}

}  // namespace

// One career, killed again and again. Each life is a fork of a game that has read no save yet.
void ProveKills(Trial& trial) {
  HeadlessGame game(trial.options, trial.seed, kFps);
  Preload();
  Testament& testament = MakeCommon<Testament>();
  const std::string career = trial.DrawCareer();
  trial.RunCase("the career's start", [&] { Play(game, career); });

  for (int life = 1; life <= trial.size && !trial.HasFailed(); ++life) {
    RandomStream random(trial.random.Next());
    const Ending ending = RunApart([&] {
      Killer killer(random, trial.tally);
      const Notary notary(testament);
      PlayUntilKilled(game, random);
    });
    Require(ending.IsKill(), fmt::format("life {} ended by itself: {}", life, ending.Describe()));
    trial.RunCase(fmt::format("the restart after kill {}", life), [&] {
      RequireNothingLost(game, testament);
      trial.tally.Add("sound restarts");
    });
    game.MoveClock(trial.random.Range(0.0f, 20'000.0f));
  }
}

}  // namespace soak
