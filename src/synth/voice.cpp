/*
 * Renders one note of a part by adding up the tones of its voice. For each tone a TonePlayer sums
 * its oscillators, sends the sum through the filters in order, shapes it with the envelope and
 * then overdrives it. Pitch and cutoffs are updated at intervals, the envelope at each sample.
 * Noise comes from seeded generators, so the same note gives the same samples on each run.
 */
#include "synth/voice.h"

#include <random>

namespace synth {
namespace {

// Glides and vibrato move once in this many samples.
constexpr std::size_t kControlInterval = 16;
// Oscillators above this share of the sample rate would fold back as false pitches.
constexpr float kHighestPitch = 0.45f;

// Brings a negative phase into range as well: -0.25 becomes 0.75.
float Wrapped(float phase) { return phase - std::floor(phase); }

// Rises smoothly from 0 to 1 and is level at both ends. Only the top is limited, so progress must
// not be negative.
float Ramp(float progress) {
  const float x = std::min(progress, 1.0f);
  return x * x * (3 - 2 * x);
}

// Its drop is rounded over two samples, which keeps aliasing low.
float Saw(float phase, float step) {
  const auto squared = [](float x) { return x * x; };
  // At phase 0 this gives -1 + 1 = 0, and the branch below reaches 0 at phase 1, so the two sides
  // of the drop meet.
  if (phase < step) return 2 * phase - 1 + squared(1 - phase / step);
  if (phase > 1 - step) return 2 * phase - 1 - squared(1 - (1 - phase) / step);
  return 2 * phase - 1;
}

class Oscillator {
 public:
  Oscillator(const Tone& tone, float multiple, unsigned seed) : tone(tone), multiple(multiple), random(seed) {}

  // `pitch` is in cycles a sample.
  float Next(float pitch, float envelope) {
    const float step = pitch * multiple;
    if (step > kHighestPitch) return 0;
    phase = Wrapped(phase + step);
    if (tone.fm.depth == 0) return Shape(phase, step);
    modulatorPhase = Wrapped(modulatorPhase + step * tone.fm.ratio);
    // The depth is in radians, and dividing by kTau turns it into cycles like the phase.
    return Shape(Wrapped(phase + tone.fm.depth * envelope * std::sin(kTau * modulatorPhase) / kTau), step);
  }

 private:
  float Shape(float at, float step) {
    switch (tone.wave) {
      case Wave::Sine:
        return std::sin(kTau * at);
      case Wave::Triangle:
        // The quarter cycle of shift makes it start at 0 and rise, as the sine does.
        return 1 - 4 * std::abs(Wrapped(at + 0.25f) - 0.5f);
      case Wave::Saw:
        return Saw(at, step);
      case Wave::Square:
        // Two saws half a cycle apart leave a square, with both edges already rounded: at 0.25 it
        // is -0.5 - 0.5 = -1.
        return Saw(at, step) - Saw(Wrapped(at + 0.5f), step);
      case Wave::Noise:
        return 2 * Chance() - 1;
      case Wave::Crackle:
        // The chance of a click equals the cycles a sample, so a pitch of 20 Hz gives about 20
        // clicks a second.
        return Chance() < step ? 2 * Chance() - 1 : 0;
    }
    return 0;
  }

  // The standard fixes the generator's numbers but not those of its distributions.
  float Chance() { return static_cast<float>(random()) / static_cast<float>(std::mt19937::max()); }

  const Tone& tone;
  float multiple;
  std::mt19937 random;
  float phase = 0;
  float modulatorPhase = 0;
};

// Plays one tone at `ratio` times its frequencies and `stretch` times its times.
class TonePlayer {
 public:
  // `length` is in time before stretching, so a note's seconds are divided by `stretch` here and
  // multiplied again in AddTo. A note of 1 s with a stretch of 2 and a release of 0.1 has a length
  // of 0.6 and sounds for 1.2 s.
  TonePlayer(const Tone& tone, float ratio, float stretch, float noteSeconds, std::mt19937& seeds)
      : tone(tone), ratio(ratio), stretch(stretch), length(tone.length.value_or(noteSeconds / stretch + tone.release)) {
    for (const float multiple : tone.partials) oscillators.emplace_back(tone, multiple, seeds());
    for (const FilterSweep& sweep : tone.filters) filters.emplace_back(sweep.pass, sweep.cutoff.At(0), sweep.resonance);
  }

  void AddTo(Samples& samples) {
    const std::size_t start = SampleCount(tone.at * stretch);
    const std::size_t count = SampleCount(length * stretch);
    samples.resize(std::max(samples.size(), start + count));
    for (std::size_t i = 0; i < count; ++i) {
      const float time = SecondsOf(i) / stretch;
      // The first sample always retunes, which sets the pitch and brings in the ratio that the
      // filters were built without.
      if (i % kControlInterval == 0) Retune(time);
      samples[start + i] += Next(Envelope(time));
    }
  }

 private:
  void Retune(float time) {
    const float bend = RatioOfSemitones(tone.vibrato.depth * std::sin(kTau * tone.vibrato.rate * time));
    pitch = tone.pitch.At(time / length) * ratio * bend / kSampleRate;
    for (std::size_t i = 0; i < filters.size(); ++i) {
      // The cutoff moves with the note, so a voice keeps its colour at other pitches.
      filters[i].SetCutoff(tone.filters[i].cutoff.At(time / length) * ratio);
    }
  }

  [[nodiscard]] float Envelope(float time) const {
    // The two ramps multiply, so a tone too short for both stays below full level and still ends
    // at zero.
    float level = Ramp(time / tone.attack) * Ramp((length - time) / tone.release);
    if (tone.halfLife && time > tone.attack) level *= std::exp2((tone.attack - time) / *tone.halfLife);
    // Swings between 1 and 1 - depth, starting from 1, so it never makes the tone louder.
    if (tone.tremolo.depth != 0) level *= 1 - tone.tremolo.depth * (1 - std::cos(kTau * tone.tremolo.rate * time)) / 2;
    return level;
  }

  // Each partial is weaker than the one before it.
  float Next(float envelope) {
    float sample = 0;
    float rank = 0;
    // The divisor is the place in the list, 1, 2, 3 and so on, not the multiple.
    for (Oscillator& oscillator : oscillators) sample += oscillator.Next(pitch, envelope) / ++rank;
    for (Filter& filter : filters) sample = filter(sample);
    sample *= envelope;
    // Overdrive follows the envelope, so loud moments distort more than the tail; the gain comes
    // last and does not change the distortion.
    return tone.gain * (tone.drive > 0 ? std::tanh(sample * tone.drive) : sample);
  }

  const Tone& tone;
  float ratio;
  float stretch;
  float length;
  std::vector<Oscillator> oscillators;
  std::vector<Filter> filters;
  float pitch = 0;
};

}  // namespace

Samples RenderNote(const Part& part, int semitones, float seconds) {
  const float ratio = RatioOfSemitones(part.transpose + static_cast<float>(semitones));
  // SampleCount serves only to turn the sum into a whole number for the seed.
  std::mt19937 seeds(SampleCount(ratio + part.stretch + part.at));
  Samples samples;
  // The tones draw from one generator in turn, so adding a partial changes the seeds of those
  // after it.
  for (const Tone& tone : part.voice) TonePlayer(tone, ratio, part.stretch, seconds, seeds).AddTo(samples);
  return samples;
}

}  // namespace synth
