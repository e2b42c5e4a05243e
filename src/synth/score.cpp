/*
 * Reads a score's text word by word onto a grid. While reading, `steps` is both the length so far
 * and the position of the current word, so notes are added or held before it is raised.
 */
#include "synth/score.h"

#include <fmt/format.h>

#include "engine/content/reader.h"
#include "engine/core/text.h"

namespace synth {
namespace {

constexpr float kSoftGain = 0.45f;
// A letter's place is its number of semitones above C, with blanks where the sharps lie; the
// length of 12 is an octave.
constexpr std::string_view kOctave = "C D EF G A B";
constexpr int kA4 = 4 * kOctave.size() + kOctave.find('A');

std::optional<int> SemitonesOf(std::string_view name) {
  // These two have no pitch of their own and play the voice as written; AddChord makes "o" softer.
  if (name == "x" || name == "o") return 0;
  if (name.size() < 2 || kOctave.find(name[0]) == std::string_view::npos) return std::nullopt;
  const int sharp = name[1] == '#' ? 1 : 0;
  const std::optional<int> octave = engine::ParseInt(name.substr(1 + sharp));
  if (!octave) return std::nullopt;
  // C5 gives 5 * 12 + 0 - 57 = 3, and C#5 gives 4.
  return *octave * static_cast<int>(kOctave.size()) + static_cast<int>(kOctave.find(name[0])) + sharp - kA4;
}

void AddChord(Score& score, std::string_view chord, const engine::Reader& in) {
  while (!chord.empty()) {
    const std::string_view name = engine::TakeUntil(chord, '+');
    const std::optional<int> semitones = SemitonesOf(name);
    if (!semitones) in.Fail(fmt::format("\"{}\" is no note", name));
    score.notes.push_back({.step = score.steps, .semitones = *semitones, .gain = name == "o" ? kSoftGain : 1});
  }
}

void HoldSoundingNotes(Score& score) {
  for (Score::Note& note : score.notes) {
    // Only a note that ends right at this step is held, which covers a whole chord; after a rest,
    // "-" lengthens nothing.
    if (note.step + note.steps == score.steps) ++note.steps;
  }
}

void AddLine(Score& score, const engine::Reader& in) {
  for (std::string_view text = in.Text(); !text.empty();) {
    const std::string_view word = engine::TakeUntil(text, ' ');
    // Doubled spaces and bars take up no step.
    if (word.empty() || word == "|") continue;
    if (word == "-") {
      HoldSoundingNotes(score);
    } else if (word != ".") {
      AddChord(score, word, in);
    }
    ++score.steps;
  }
}

}  // namespace

// Clears the default note first, which would otherwise sound at the start. The lines of a list
// follow one another on the same grid.
void Score::ReadFrom(const engine::Reader& in) {
  *this = {.notes = {}, .steps = 0};
  if (in.IsList()) {
    for (std::size_t line = 0; line < in.Size(); ++line) AddLine(*this, in.At(line));
  } else {
    AddLine(*this, in);
  }
  in.Require(!notes.empty(), "needs a note");
}

}  // namespace synth
