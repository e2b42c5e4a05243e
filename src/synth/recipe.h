// What content says about a sound. Times are in seconds and frequencies in hertz; docs/audio.md has the rest.
#pragma once

#include <optional>
#include <vector>

#include "engine/content/fields.h"
#include "synth/filter.h"
#include "synth/score.h"

namespace synth {

ENUM(Wave, Sine, Triangle, Saw, Square, Noise, Crackle);

// A frequency that glides through evenly spaced points over the life of a tone.
struct Glide {
  void ReadFrom(const engine::Reader& in);
  [[nodiscard]] float At(float progress) const;

  std::vector<float> points{440};
};

struct FilterSweep {
  FIELDS(pass, cutoff, resonance)

  Pass pass = Pass::Low;
  Glide cutoff;
  float resonance = Filter::kFlat;
};

struct Wobble {
  FIELDS(rate, depth)

  float rate = 0;
  float depth = 0;
};

// Phase modulation by a sine at `ratio` times the pitch. It fades with the tone, as a struck thing mellows.
struct Modulation {
  FIELDS(ratio, depth)

  float ratio = 1;
  float depth = 0;
};

// One layer of a voice: oscillators, through filters and overdrive, under an envelope.
struct Tone {
  FIELDS(wave, pitch, partials, fm, vibrato, tremolo, filters, drive, gain, at, length, attack, halfLife, release)
  void AfterRead(const engine::Reader& in) const;

  Wave wave = Wave::Sine;
  Glide pitch;
  // An oscillator for each of these multiples of the pitch.
  std::vector<float> partials{1};
  Modulation fm;
  Wobble vibrato;
  Wobble tremolo;
  std::vector<FilterSweep> filters;
  float drive = 0;
  float gain = 1;
  float at = 0;
  // Without one, the tone lasts as long as its note, and then for `release`.
  std::optional<float> length;
  float attack = 0.002f;
  std::optional<float> halfLife;
  float release = 0.03f;
};

// A voice playing a score; by default, one note as written.
struct Part {
  FIELDS(voice, notes, perBeat, at, gain, pan, transpose, stretch)
  void AfterRead(const engine::Reader& in) const;

  std::vector<Tone> voice;
  Score notes;
  int perBeat = 1;
  float at = 0;
  float gain = 1;
  float pan = 0;
  float transpose = 0;
  float stretch = 1;
};

// A stretch of a tune, which each part fills by repeating its score.
struct Section {
  FIELDS(beats, parts)
  void AfterRead(const engine::Reader& in) const;

  int beats = 0;
  std::vector<Part> parts;
};

struct Reverb {
  FIELDS(mix, seconds)
  void AfterRead(const engine::Reader& in) const;

  float mix = 0.1f;
  float seconds = 0.35f;
};

// An effect, whose `parts` play once, or a tune, whose `sections` loop.
struct Recipe {
  FIELDS(level, tempo, reverb, parts, sections)
  void AfterRead(const engine::Reader& in) const;
  [[nodiscard]] bool Loops() const { return !sections.empty(); }

  // In decibels from the loudness that all sounds are brought to.
  float level = 0;
  float tempo = 60;
  Reverb reverb;
  std::vector<Part> parts;
  std::vector<Section> sections;
};

}  // namespace synth
