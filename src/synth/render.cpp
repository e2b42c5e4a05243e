/*
 * Turns a recipe into finished stereo samples. Arrange places each part's notes on a timeline
 * through Play, which renders a note and mixes it in. The room and a cut of the lowest rumble
 * follow. A tune then folds its tail onto its start before the level is set, since folding changes
 * the loudness; an effect is trimmed after the level is set, since what counts as inaudible is
 * judged at the final level.
 */
#include "synth/render.h"

#include <map>
#include <numeric>

#include "synth/reverb.h"
#include "synth/voice.h"

namespace synth {
namespace {

constexpr double kSecondsPerMinute = 60;
constexpr float kRumbleCutoff = 30;
constexpr float kLoudnessDecibels = -19;
constexpr float kLoudnessSeconds = 0.15f;
// A phone's speaker gives little below this, so it does not count as loudness.
constexpr float kLoudnessCutoff = 150;
constexpr float kCeiling = 0.85f;
constexpr float kInaudible = 0.001f;
constexpr float kFadeOutSeconds = 0.02f;

void MixIn(Stereo& sound, const Samples& note, std::size_t start, float gain, float pan) {
  // The squares of the two gains add up alike at any pan, which keeps the power even: 0 gives 1 on
  // both sides, and 1 gives 0 on the left and 1.41 on the right.
  const std::array gains{gain * std::sqrt(1 - pan), gain * std::sqrt(1 + pan)};
  for (std::size_t side = 0; side < sound.size(); ++side) {
    Samples& samples = sound[side];
    samples.resize(std::max(samples.size(), start + note.size()));
    for (std::size_t i = 0; i < note.size(); ++i) samples[start + i] += gains[side] * note[i];
  }
}

// Repeats the part's score until it has filled `steps`.
void Play(Stereo& sound, const Part& part, double start, double beatSeconds, int steps) {
  const double stepSeconds = beatSeconds / part.perBeat;
  // Rendered notes by pitch and length, so that repeats are only mixed again. A note's gain is not
  // in the key, because it is applied while mixing.
  std::map<std::pair<int, int>, Samples> rendered;
  for (int first = 0; first < steps; first += part.notes.steps) {
    for (const Score::Note& note : part.notes.notes) {
      Samples& samples = rendered[{note.semitones, note.steps}];
      if (samples.empty()) samples = RenderNote(part, note.semitones, static_cast<float>(note.steps * stepSeconds));
      // Counted from the start in whole steps, so rounding does not add up over a long tune. At
      // tempo 120 with 2 steps a beat, a step is 0.25 s, and step 3 of the round that begins at 8
      // falls at 2.75 s.
      const double time = start + part.at + (first + note.step) * stepSeconds;
      MixIn(sound, samples, SampleCount(time), part.gain * note.gain, part.pan);
    }
  }
}

// Gives the length of the sections in seconds.
double Arrange(Stereo& sound, const Recipe& recipe) {
  const double beatSeconds = kSecondsPerMinute / recipe.tempo;
  // Given the score's own number of steps, Play goes through it once.
  for (const Part& part : recipe.parts) Play(sound, part, 0, beatSeconds, part.notes.steps);
  double time = 0;
  for (const Section& section : recipe.sections) {
    for (const Part& part : section.parts) Play(sound, part, time, beatSeconds, section.beats * part.perBeat);
    // Advances by the beats alone, so notes that ring on overlap the next section and do not delay
    // it.
    time += section.beats * beatSeconds;
  }
  return time;
}

void CutBelow(Samples& samples, float cutoff) {
  std::ranges::transform(samples, samples.begin(), Filter(Pass::High, cutoff));
}

// What rings on past the end sounds over the start, as it would on the second time round.
void WrapRound(Samples& samples, std::size_t length) {
  // The remainder lets a tail longer than the loop go round more than once: with a length of 4,
  // sample 9 lands on 1.
  for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

// The root mean square of the loudest moment.
float Loudness(Samples samples) {
  // Works on a copy, so the cut affects the measurement and not the sound.
  CutBelow(samples, kLoudnessCutoff);
  const std::size_t window = SampleCount(kLoudnessSeconds);
  double energy = 0;
  double most = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    energy += samples[i] * samples[i];
    // Drops the sample that leaves the window, so `energy` covers at most the last 6615 samples.
    if (i >= window) energy -= samples[i - window] * samples[i - window];
    most = std::max(most, energy);
  }
  // Divides by the whole window even if the sound is shorter, so a brief click counts as quieter
  // than its peak suggests.
  return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

// Peaks are rounded off under the ceiling, not cut.
void BringToLevel(Stereo& sound, float level) {
  const float loudness = std::midpoint(Loudness(sound[0]), Loudness(sound[1]));
  // Silence stays as it is; the gain would divide by zero.
  if (loudness == 0) return;
  const float gain = GainOfDecibels(kLoudnessDecibels + level) / loudness;
  for (Samples& samples : sound) {
    // Small samples pass almost unchanged, while large ones approach 0.85. Both sides share one
    // gain, which keeps their balance.
    for (float& sample : samples) sample = kCeiling * std::tanh(sample * gain / kCeiling);
  }
}

void EndInSilence(Stereo& sound) {
  std::size_t end = sound[0].size();
  while (end > 0 && std::abs(sound[0][end - 1]) + std::abs(sound[1][end - 1]) < kInaudible) --end;
  // Limited by `end`, so a very short or empty sound is not indexed before its start.
  const std::size_t fade = std::min(end, SampleCount(kFadeOutSeconds));
  for (Samples& samples : sound) {
    samples.resize(end);
    for (std::size_t i = 0; i < fade; ++i) samples[end - 1 - i] *= SecondsOf(i) / kFadeOutSeconds;
  }
}

}  // namespace

Stereo Render(const Recipe& recipe) {
  Stereo sound;
  const double loopSeconds = Arrange(sound, recipe);
  AddReverb(sound, recipe.reverb);
  for (Samples& samples : sound) {
    CutBelow(samples, kRumbleCutoff);
    if (recipe.Loops()) WrapRound(samples, SampleCount(loopSeconds));
  }
  BringToLevel(sound, recipe.level);
  if (!recipe.Loops()) EndInSilence(sound);
  return sound;
}

}  // namespace synth
