#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

#include "playtest/player.h"

namespace playtest {

// Runs the lines of a playtest script; docs/playtest.md lists them.
class Script {
 public:
  enum class State { Running, Quit, Killed };

  using Output = std::function<void(const std::string& line)>;

  // Prints to standard output.
  explicit Script(HeadlessGame& game);
  Script(HeadlessGame& game, Output print) : game(game), player(game), print(std::move(print)) {}

  // Stops at the first line that fails, and throws with its place. `name` stands for the script there.
  State Run(std::istream& lines, std::string_view name);
  void RunLine(std::string_view line);

 private:
  class Words;

  void Wait(Words& words);
  void Until(Words& words);
  void Gone(Words& words);
  void Tap(Words& words);
  void Key(Words& words);
  void Type(Words& words);
  void Expect(Words& words);
  void Absent(Words& words);
  void Ui(Words& words);
  void Shot(Words& words);
  void Strip(Words& words);

  void Ads(Words& words);
  void Network(Words& words);
  void Clock(Words& words);
  void Pause(Words& words);
  void Resume(Words& words);
  void Restart(Words& words);
  void Quit(Words& words);
  void Kill(Words& words);

  void Stage(Words& words);
  void Open(Words& words);
  void Set(Words& words);
  void Saved(Words& words);
  void Logged(Words& words);

  void Autoplay(Words& words);
  void Reach(Words& words);
  void Lose(Words& words);
  void Monkey(Words& words);

  HeadlessGame& game;
  Player player;
  Output print;
  State state = State::Running;
};

}  // namespace playtest
