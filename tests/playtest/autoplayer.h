#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/core/random.h"
#include "playtest/player.h"

namespace playtest {

// Plays the game as a fair player would: by taps alone, aiming by eye, spending its cash on upgrades and finding its
// way through whatever dialog comes up. A game that no longer moves is thrown as a `Failure`.
class Autoplayer {
 public:
  explicit Autoplayer(HeadlessGame& game);
  Autoplayer(HeadlessGame& game, std::uint64_t seed) : game(game), player(game), random(seed) {}

  // Returns when the next level has begun. `report` gets one line for each level.
  void WinLevels(int count, const std::function<void(const std::string&)>& report = {});
  // Plays on until that is in reach.
  void PlayUntil(std::string_view path);
  void PlayUntil(const std::function<bool()>& isDone);
  void PlayUntilAHitLands();
  // Taps anything and anywhere, while ads fail, the connection drops, the game is paused and frames vary in length.
  void Monkey(int taps);

  // Plays badly until it has lost a duel, or has won the level in spite of that.
  void ThrowNextDuel() { isThrowingDuel = true; }
  // On the level that it is playing, or last won.
  [[nodiscard]] int Losses() const { return losses; }

  // Taps the ends of the bar and buys nothing, so as to lose.
  bool playsBadly = false;

 private:
  // What must change now and then in a game that is not stuck.
  struct Progress {
    int level = 0;
    std::int64_t hitPoints = 0;
    friend bool operator==(const Progress&, const Progress&) = default;
  };

  void Act();
  [[nodiscard]] const Target* Choose(std::span<const Target> targets);
  [[nodiscard]] const Target* ChooseInDialog(std::span<const Target> targets);
  [[nodiscard]] const Target* ChooseInFight(std::span<const Target> targets) const;
  void Attack(const Target& button);
  [[nodiscard]] bool WantsToLose() const { return playsBadly || isThrowingDuel; }
  [[nodiscard]] static Progress MeasureProgress();

  void Disturb();
  void TapAtRandom();
  [[nodiscard]] bool OneIn(int chances) { return random.Range(0, chances) == 0; }

  HeadlessGame& game;
  Player player;
  // Apart from the game's, so that watching does not change what is watched.
  engine::RandomStream random;
  int losses = 0;
  int upgradesInARow = 0;
  bool isThrowingDuel = false;
};

}  // namespace playtest
