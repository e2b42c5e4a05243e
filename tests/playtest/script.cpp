/*
 * Turns the lines of a script into calls on the game, the player or an autoplayer. `Run` reads the
 * lines and gives them to `RunLine`, which looks up a handler by the first word and passes it the
 * rest as `Words`. The handler takes its arguments from the front, and whatever it leaves is an
 * error. An exception on the way is thrown again by `Run` with the script's name and the line's
 * number, while the quit and kill commands end the loop through `state`.
 */
#include "playtest/script.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <istream>
#include <limits>

#include "engine/core/date_time.h"
#include "engine/core/input.h"
#include "engine/core/text.h"
#include "engine/storage/files.h"
#include "game/screens/framework/dialog_manager.h"
#include "playtest/autoplayer.h"
#include "playtest/headless_game.h"
#include "playtest/saved_values.h"
#include "playtest/strip.h"
#include "sdk/local/local_services.h"

namespace playtest {

using namespace engine;

namespace {

void PrintLine(const std::string& line) {
  fmt::print("{}\n", line);
  // Flushed at once, so that progress can be followed even when the output goes to a pipe or a
  // file.
  std::fflush(stdout);
}

}  // namespace

// What is left of a line, taken from the front.
class Script::Words {
 public:
  explicit Words(std::string_view line) : rest(Trimmed(line)) {}

  [[nodiscard]] bool IsEmpty() const { return rest.empty(); }
  // Leaves nothing behind, so a command whose text runs to the end of the line passes the check
  // for leftovers in `RunLine`.
  std::string_view Rest() { return std::exchange(rest, {}); }

  std::string_view Next() {
    if (rest.empty()) throw Failure("the line ends too early");
    const std::string_view word = TakeUntil(rest, ' ');
    // Trimmed again so that several spaces between two words count as one.
    rest = Trimmed(rest);
    return word;
  }

  template <class T = float>
  T Number(T min = 0) {
    std::string_view word = Next();
    // `from_chars` refuses a leading plus, so "+60" is read as "60".
    if (word.starts_with('+')) word.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
    // The whole word must be used up, so "5s" is refused. The comparisons also turn away nan and
    // infinity, which `from_chars` accepts for a float.
    if (error == std::errc() && end == word.end() && value >= min && value <= std::numeric_limits<T>::max())
      return value;
    throw Failure(fmt::format("\"{}\" is not a number that fits here", word));
  }

  float Patience() { return IsEmpty() ? Player::kPatience : Number(); }

  template <class T>
  T OneOf(std::initializer_list<std::pair<std::string_view, T>> choices) {
    const std::string_view word = Next();
    std::string known;
    for (const auto& [name, value] : choices) {
      if (name == word) return value;
      // Once no choice has matched, this holds all the names for the message.
      known += fmt::format(" {}", name);
    }
    throw Failure(fmt::format("\"{}\" is not one of:{}", word, known));
  }

 private:
  std::string_view rest;
};

Script::Script(HeadlessGame& game) : Script(game, PrintLine) {}

Script::State Script::Run(std::istream& lines, std::string_view name) {
  std::string line;
  // The state is tested before reading, so nothing after a quit or kill line is consumed. Blank
  // lines and comments are counted too, which keeps the number the same as in an editor.
  for (int number = 1; state == State::Running && std::getline(lines, line); ++number) {
    try {
      RunLine(line);
    } catch (const std::exception& error) {
      throw Failure(fmt::format("{}:{}: {}: {}", name, number, Trimmed(line), error.what()));
    }
  }
  return state;
}

void Script::RunLine(std::string_view line) {
  Words words(line);
  // A # starts a comment only at the front of a line; further on it belongs to the arguments.
  if (words.IsEmpty() || Trimmed(line).starts_with('#')) return;
  const auto command = words.OneOf<void (Script::*)(Words&)>({
      {"wait", &Script::Wait},         {"until", &Script::Until},     {"gone", &Script::Gone},
      {"tap", &Script::Tap},           {"key", &Script::Key},         {"type", &Script::Type},
      {"expect", &Script::Expect},     {"absent", &Script::Absent},   {"ui", &Script::Ui},
      {"shot", &Script::Shot},         {"strip", &Script::Strip},     {"ads", &Script::Ads},
      {"network", &Script::Network},   {"clock", &Script::Clock},     {"pause", &Script::Pause},
      {"resume", &Script::Resume},     {"restart", &Script::Restart}, {"quit", &Script::Quit},
      {"kill", &Script::Kill},         {"stage", &Script::Stage},     {"open", &Script::Open},
      {"set", &Script::Set},           {"saved", &Script::Saved},     {"logged", &Script::Logged},
      {"autoplay", &Script::Autoplay}, {"reach", &Script::Reach},     {"lose", &Script::Lose},
      {"monkey", &Script::Monkey},
  });
  (this->*command)(words);
  // The command has already run by now, so a line with words too many has had its effect when it
  // fails.
  if (!words.IsEmpty()) throw Failure(fmt::format("\"{}\" is too much", words.Rest()));
}

void Script::Wait(Words& words) { game.Wait(words.Number()); }

void Script::Until(Words& words) {
  // Taken in a statement of its own, because the order in which the arguments of one call are
  // evaluated is not fixed, and the patience might be read first.
  const std::string_view path = words.Next();
  player.Until(path, words.Patience());
}

void Script::Gone(Words& words) {
  const std::string_view path = words.Next();
  player.UntilGone(path, words.Patience());
}

void Script::Tap(Words& words) { player.Tap(words.Next()); }

void Script::Key(Words& words) {
  const std::string_view name = words.Next();
  const std::optional<engine::Key> key = ParseEnum<engine::Key>(name);
  // `Count` is a member of the enumeration but not a key, so its name has to be turned away here.
  if (!key || key == engine::Key::Count) throw Failure(fmt::format("there is no key \"{}\"", name));
  // The frame before the release lets the game see the key held down. A number on the line holds
  // it longer: 0.5 at 60 fps makes 31 frames in all.
  Input::ReportKey(*key, true);
  game.Step();
  if (!words.IsEmpty()) game.Wait(words.Number());
  Input::ReportKey(*key, false);
  game.Step();
}

void Script::Type(Words& words) {
  Input::ReportText(words.Rest());
  game.Step();
}

void Script::Expect(Words& words) {
  const std::string_view path = words.Next();
  player.Expect(path, words.Rest());
}

void Script::Absent(Words& words) {
  // Looks once, without waiting, and a visible control that no tap reaches passes as absent.
  if (Player::Sees(words.Next())) throw Failure("it is there");
}

void Script::Ui(Words& /*words*/) {
  for (const std::string& line : Player::Describe()) print(line);
}

void Script::Shot(Words& words) { Service<ImageCodec>().SavePng(game.Capture(), words.Next()); }

void Script::Strip(Words& words) {
  const std::string_view file = words.Next();
  // Two at least, since the time is divided by the gaps between pictures: 5 pictures over 2 s are
  // 0.5 s apart, the first taken at once.
  const int count = words.Number(2);
  const float interval = words.Number() / static_cast<float>(count - 1);
  std::vector<Bitmap> frames{game.Capture()};
  while (std::ssize(frames) < count) {
    game.Wait(interval);
    frames.push_back(game.Capture());
  }
  Service<ImageCodec>().SavePng(MakeStrip(frames), file);
}

void Script::Ads(Words& words) {
  using enum sdk::AdOutcome;
  PerRun<sdk::OutsideWorld>().adOutcome =
      words.OneOf<sdk::AdOutcome>({{"reward", Reward}, {"skip", Skip}, {"fail", Fail}, {"nofill", NoFill}});
}

void Script::Network(Words& words) {
  PerRun<sdk::OutsideWorld>().isOnline = words.OneOf<bool>({{"on", true}, {"off", false}});
}

// The low minimum admits negative numbers, so -3600 sets the calendar back by an hour.
void Script::Clock(Words& words) { game.MoveClock(words.Number<double>(std::numeric_limits<int>::min())); }

void Script::Pause(Words& /*words*/) { game.SetPaused(true); }

void Script::Resume(Words& /*words*/) { game.SetPaused(false); }

void Script::Restart(Words& words) {
  // A bare restart quits first, just like "restart quit"; "restart kill" skips that.
  if (words.IsEmpty() || words.OneOf<bool>({{"quit", true}, {"kill", false}})) game.Quit();
  game.Restart();
}

// Only ends the loop in `Run`. The caller learns of it from the returned state, and it is up to
// the caller to quit the game.
void Script::Quit(Words& /*words*/) { state = State::Quit; }

void Script::Kill(Words& /*words*/) { state = State::Killed; }

void Script::Stage(Words& words) { game.Stage(std::string(words.Rest())); }

void Script::Open(Words& words) {
  if (!game::DialogManager::Ins()->Show(std::string(words.Next()))) throw Failure("there is no such dialog");
}

void Script::Set(Words& words) {
  const std::string_view name = words.Next();
  SavedValues::Set(name, words.Rest());
}

void Script::Saved(Words& words) {
  const std::string value = SavedValues::Get(words.Next());
  // Compared as text, so a saved 5 does not match a written 5.0.
  if (value != words.Rest()) throw Failure(fmt::format("it is {}", value));
}

void Script::Logged(Words& words) {
  // A missing log is read as an empty one, so the search fails with the usual message.
  const std::string calls = ReadFile(game.DataFolder() / "services.log").value_or("");
  if (calls.find(words.Rest()) == calls.npos) throw Failure("services.log does not hold that");
}

void Script::Autoplay(Words& words) { Autoplayer(game).WinLevels(words.Number(1), print); }

void Script::Reach(Words& words) { Autoplayer(game).PlayUntil(words.Next()); }

void Script::Lose(Words& words) {
  Autoplayer loser(game);
  // Stays on until the path is in reach, through any number of duels. It ends with this
  // autoplayer, so later commands play well again.
  loser.playsBadly = true;
  loser.PlayUntil(words.Next());
}

void Script::Monkey(Words& words) {
  Autoplayer monkey(game);
  monkey.Monkey(words.Number(1));
  // Winning a level afterwards shows that the random taps have not left the game stuck, since
  // standing still is thrown as a `Failure`.
  monkey.WinLevels(1, print);
}

}  // namespace playtest
